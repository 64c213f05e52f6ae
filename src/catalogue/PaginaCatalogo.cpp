/*
 * Builds the free-practice catalogue: eight pages, each a grid of up to ten exercise buttons in
 * two columns of five, with back and forward buttons, a picture and a page caption. Pagine
 * supplies each page's caption, background colour and buttons. The constructor lays the buttons
 * out by index and enables one only when a screen is registered under that page and index. Every
 * button leaves the page through vaiA with a screen name, and RegistraCatalogo makes each page
 * findable by its name.
 */
#include "catalogue/PaginaCatalogo.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "frame/SchedaEsercizio.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Schermi.h"
#include "platform/Servizi.h"
#include "shared/NomiSchermi.h"
#include "shared/Palette.h"

namespace {

// One exercise button: its place in the page's grid (0 to 9), the object name given to the widget,
// and the caption, whose digit after '&' equals the index.
struct Pulsante {
    int indice;
    const char* nome;
    const char* testo;  // the runs of blanks are part of it
};

// A catalogue page: the caption shown at the foot, the background colour handed to impostaSfondo,
// and its buttons in index order.
struct Pagina {
    const char* etichetta;
    uint32_t sfondo;
    std::vector<Pulsante> pulsanti;
};

// Built once on the first call and kept for the rest of the program; the page number is the array
// index.
const std::array<Pagina, 8>& Pagine() {
    static const std::array<Pagina, 8> p = {{
        {"1 / 8",
         0xC0FFFF,
         {{0, "Command4", "&0      Forma n.10 - carte"},
          {1, "Command9", "&1   Forma n.10 - numeri"},
          {2, "Command13", "&2   Forma n.10 - parole"},
          {3, "Command5", "&3      Componi il 10 - 1"},
          {4, "Command10", "&4        Componi il 10 - 2"},
          {5, "Command11", "&5                 Sottrazioni"},
          {6, "Command12", "&6         Componi parole - 20"},
          {7, "Command2", "&7       Scomponi parole - 20"},
          {8, "Command3", "&8               Scrivi i numeri"}}},
        {"2 / 8",
         0xFFC0C0,
         {{0, "Command4", "&0       Scomponi num.  carte"},
          {1, "Command9", "&1      Scomponi num.  simboli"},
          {2, "Command13", "&2       Scomponi num. abaco"},
          {3, "Command5", "&3      Scomponi num. suoni"},
          {4, "Command10", "&4     Scomponi parole carte"},
          {5, "Command11", "&5    Scomponi parole simboli"},
          {6, "Command12", "&6    Scomponi parole  abaco"},
          {7, "Command7", "&7     Scomponi parole suoni"}}},
        {"3 / 8",
         0x0080FF,
         {{0, "Command4", "&0       Componi num.  carte"},
          {1, "Command9", "&1     Componi num.  simboli"},
          {2, "Command13", "&2      Componi num. abaco"},
          {3, "Command5", "&3       Componi num. suoni"},
          {4, "Command10", "&4      Componi parole carte"},
          {5, "Command11", "&5   Componi parole simboli"},
          {6, "Command12", "&6     Componi parole  abaco"},
          {7, "Command7", "&7     Componi parole suoni"}}},
        {"4 /8",
         0xFFFF80,
         {{0, "Command4", "&0        Cartellino  - 1°"},
          {1, "Command9", "&1          Cartellino  - 2°"},
          {2, "Command13", "&2         Cartellino  - 3°"},
          {3, "Command5", "&3        Cartellino  - 4°"},
          {4, "Command10", "&4     Posto del numero - 1°"},
          {5, "Command11", "&5    Posto del numero - 2°"},
          {6, "Command12", "&6      Posto del numero - 3°"},
          {7, "Command7", "&7     Numero in mezzo"},
          {8, "Command6", "&8   Numero successivo"},
          {9, "Command8", "&9   Numero precedente"}}},
        {"5 / 8",
         0x8080FF,
         {{0, "Command4", "&0    Numero che manca"},
          {1, "Command9", "&1                 < > =   1°"},
          {2, "Command13", "&2                     < > =   2°"},
          {3, "Command5", "&3     Numeri ord. cresc."},
          {4, "Command10", "&4    Numeri ord. decresc."},
          {5, "Command2", "&5        Scrivi i num. in cifre"},
          {6, "Command3", "&6       Scrivi i num. in parola"}}},
        {"6/8",
         0x80FF80,
         {{0, "Command4", "&0      Trova la somma - 1°"},
          {1, "Command9", "&1      Trova la somma - 2°"},
          {2, "Command13", "&2      Trova la somma - 3°"},
          {3, "Command5", "&3      Trova la somma - 4°"},
          {4, "Command10", "&4     Trova un addendo - 1"},
          {5, "Command11", "&5       Trova un addendo - 2"},
          {6, "Command12", "&6       Trova un addendo - 3"},
          {7, "Command7", "&7       Trova un addendo - 4"},
          {8, "Command6", "&8          Addizioni  miste - 1"},
          {9, "Command8", "&9           Addizioni  miste - 2"}}},
        {"7/8",
         0x0000C0,
         {{0, "Command4", "&0           Trova il resto - 1°"},
          {1, "Command9", "&1          Trova il resto - 2°"},
          {2, "Command13", "&2         Trova il resto - 3°"},
          {3, "Command5", "&3       Trova il sottraendo- 1"},
          {4, "Command10", "&4     Trova il sottraendo- 2"},
          {5, "Command11", "&5       Trova il sottraendo- 3"},
          {6, "Command12", "&6       Trova il minuendo - 1"},
          {7, "Command7", "&7       Trova il minuendo - 2"},
          {8, "Command6", "&8          Trova il minuendo - 3"},
          {9, "Command8", "&9          Trova il minuendo - 4"}}},
        {"8/8",
         0xFF00FF,
         {{0, "Command4", "&0            Sottrazioni miste"},
          {1, "Command9", "&1  Sott. possibili/impossibili"}}},
    }};
    return p;
}

}  // namespace

PaginaCatalogo::PaginaCatalogo(int pagina)
    : Schermo(nomi::Catalogo(pagina), 9240, 6000), pagina_(pagina) {
    // pagina must be 0 to 7: std::array's operator[] does no range check.
    const Pagina& p = Pagine()[pagina];
    impostaSfondo(p.sfondo);
    setCursor(controlli::CursorePersonale());
    // The child reads the page before opening an exercise.
    SchedaEsercizio::PreparaImmagini();

    // Index 4, the page captioned "5 / 8", sets its right column, and further down its forward
    // button, further right than the others; pages 1 and 2 start their first row lower.
    const double colonnaDestra = pagina == 4 ? 4920 : 4800;
    const double primaRiga = (pagina == 1 || pagina == 2) ? 240 : 120;
    for (const Pulsante& e : p.pulsanti) {
        // Indices 0 to 4 fill the left column and 5 to 9 the right, each row 840 below the last:
        // index 7 on page 0 lands at left 4800, top 120 + 840 × 2 = 1800.
        const double sinistra = e.indice < 5 ? 240 : colonnaDestra;
        const double alto = primaRiga + 840.0 * (e.indice % 5);
        QPushButton* b = pulsante(QString::fromLatin1(e.nome), QString::fromUtf8(e.testo),
                                  {sinistra, alto, 4095, 615}, kArial, 14.25);
        controlli::ImpostaSfondo(b, kGrigio);
        b->setCursor(controlli::CursorePersonale());
        // A button whose exercise has no registered screen stays disabled, so a missing exercise
        // cannot be opened from here.
        b->setEnabled(schermi::esiste(nomi::Esercizio(pagina, e.indice)));
        // The index is copied into the lambda so each button opens its own exercise.
        const int indice = e.indice;
        connect(b, &QPushButton::clicked, this, [this, indice] { Esercizio_Click(indice); });
    }

    QPushButton* indietro =
        pulsante(QStringLiteral("Command1"), QStringLiteral("&indietro"), {4800, 4680, 1905, 1095},
                 kArial, 14.25, QStringLiteral("immagini/interfaccia/indietro.png"));
    controlli::ImpostaSfondo(indietro, kGrigio);
    indietro->setCursor(controlli::CursorePersonale());
    connect(indietro, &QPushButton::clicked, this, &PaginaCatalogo::Command1_Click);

    // Only pages 0 to 6 get a forward button, so BottoneAvanti_Click never asks for a page past 7.
    if (pagina < 7) {
        QPushButton* avanti = pulsante(QStringLiteral("BottoneAvanti"), QStringLiteral("&avanti"),
                                       {pagina == 4 ? 7080.0 : 6840.0, 4680, 1905, 1095}, kArial,
                                       14.25, QStringLiteral("immagini/interfaccia/avanti.png"));
        controlli::ImpostaSfondo(avanti, kGrigio);
        avanti->setCursor(controlli::CursorePersonale());
        connect(avanti, &QPushButton::clicked, this, &PaginaCatalogo::BottoneAvanti_Click);
    }

    QLabel* figura = immagine(QStringLiteral("Picture1"), {240, 5160, 615, 615});
    controlli::ImpostaSfondo(figura, kBianco);
    controlli::CaricaImmagine(figura, piattaforma::PercorsoProgramma(
                                          QStringLiteral("immagini/interfaccia/decorazione.png")));
    // The caption comes from the table, e.g. "1 / 8" on page 0.
    etichetta(QStringLiteral("Label1"), QString::fromUtf8(p.etichetta), {1080, 5280, 2400, 495},
              kSansSerif, 18);
}

void PaginaCatalogo::Esercizio_Click(int indice) {
    vaiA(nomi::Esercizio(pagina_, indice));
}

void PaginaCatalogo::Command1_Click() {
    // Page 0 has no earlier page, so its back button returns to the main menu.
    vaiA(pagina_ == 0 ? QStringLiteral("FormMenu") : nomi::Catalogo(pagina_ - 1));
}

void PaginaCatalogo::BottoneAvanti_Click() {
    vaiA(nomi::Catalogo(pagina_ + 1));
}

void PaginaCatalogo::richiestaChiusura() {
    vaiA(QStringLiteral("FormMenu"));
}

// One factory per page; each lambda keeps its own copy of p and builds a new page when called. The
// constructor indexes an eight-entry table, so nomi::kPagine must not exceed 8.
void RegistraCatalogo() {
    for (int p = 0; p < nomi::kPagine; ++p)
        schermi::registra(nomi::Catalogo(p), [p] { return new PaginaCatalogo(p); });
}
