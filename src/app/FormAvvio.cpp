/*
 * Builds the start screen and the main menu. Each constructor places labels and buttons at fixed
 * rectangles and connects each button's click to a member handler. Both screens get a fixed
 * background when built and a ColoreCasuale() one each time Form_Load runs. The start screen's
 * button goes to FormMenu. The menu leads to the disk check, to catalogue page 0, or to the exit
 * question, which also answers a close request on either screen.
 */
#include "app/FormAvvio.h"

#include <QLabel>
#include <QPushButton>

#include "guided/ControlloDischetto.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"
#include "shared/NomiSchermi.h"
#include "shared/Palette.h"
#include "shared/Presentazione.h"

FormAvvio::FormAvvio() : Schermo(QStringLiteral("FormAvvio"), 9600, 6240) {
    impostaSfondo(kBianco);
    setCursor(controlli::CursorePersonale());
    QLabel* sottotitolo =
        etichetta(QStringLiteral("Label2(1)"), QStringLiteral("Esercitazioni matematiche"),
                  {2640, 240, 4935, 855}, kComic, 18, true, Allinea::Centro);
    // Qt::AlignCenter, set on the widget itself, centres the text vertically as well as
    // horizontally.
    sottotitolo->setAlignment(Qt::AlignCenter);
    QLabel* titolo = etichetta(QStringLiteral("Label2(0)"), QStringLiteral("Brenvalto"),
                               {960, 720, 7695, 3855}, kComic, 72, true, Allinea::Centro);
    titolo->setAlignment(Qt::AlignCenter);
    QPushButton* avvio =
        pulsante(QStringLiteral("Command1"), QStringLiteral("&Avvio"), {3120, 4800, 3375, 1215},
                 kComic, 14.25, QStringLiteral("immagini/interfaccia/avvio.png"));
    controlli::ImpostaSfondo(avvio, kGrigio);
    avvio->setCursor(controlli::CursorePersonale());
    etichetta(QStringLiteral("Label2(2)"), QStringLiteral("25.04.2002"), {240, 5160, 1455, 375},
              kComic, 12);
    // A click, or Alt+A from the "&Avvio" mnemonic, runs Command1_Click and so goes to FormMenu.
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::Command1_Click);
}

void FormAvvio::Form_Load() {
    impostaSfondo(ColoreCasuale());
}

void FormAvvio::Command1_Click() {
    vaiA(QStringLiteral("FormMenu"));
}

void FormAvvio::richiestaChiusura() {
    ChiediUscita();
}

FormMenu::FormMenu() : Schermo(QStringLiteral("FormMenu"), 9600, 6240) {
    impostaSfondo(0xFFFF80);
    setCursor(controlli::CursorePersonale());
    // One menu button: its object name, its caption with & before the mnemonic letter, its top
    // coordinate, its image name under immagini/interfaccia without ".png", and the handler its
    // click calls.
    struct Voce {
        const char* nome;
        const char* testo;
        double alto;
        const char* immagine;
        void (FormMenu::*gestore)();
    };
    // All three buttons share left 2760, width 4095 and height 1095; only the top differs (480,
    // 2040, 4560). The trailing blank in "E&sercitati " is part of the caption.
    const Voce voci[] = {
        {"Command9", "&Vendraso", 480, "vendraso", &FormMenu::Command9_Click},
        {"Command10", "E&sercitati ", 2040, "esercitati", &FormMenu::Command10_Click},
        {"BottoneEsci", "&Esci", 4560, "esci", &FormMenu::BottoneEsci_Click},
    };
    for (const Voce& v : voci) {
        QPushButton* b =
            pulsante(QString::fromLatin1(v.nome), QString::fromUtf8(v.testo),
                     {2760, v.alto, 4095, 1095}, kArial, 18,
                     QStringLiteral("immagini/interfaccia/%1.png").arg(QLatin1String(v.immagine)));
        controlli::ImpostaSfondo(b, kGrigio);
        b->setCursor(controlli::CursorePersonale());
        connect(b, &QPushButton::clicked, this, v.gestore);
    }
}

void FormMenu::Form_Load() {
    impostaSfondo(ColoreCasuale());
}

void FormMenu::Command9_Click() {
    VerificaDischetto(this);
}

void FormMenu::Command10_Click() {
    // The guided flag in the shared state is cleared before free practice opens nomi::Catalogo(0).
    Stato().GuidaAttiva = termini::Falso;
    vaiA(nomi::Catalogo(0));
}

void FormMenu::BottoneEsci_Click() {
    ChiediUscita();
}
