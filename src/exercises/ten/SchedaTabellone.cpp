/*
 * Runs the pairs-of-ten drag boards, with one class configured by DatiTabellone to show either
 * playing cards or number tiles. The constructor draws three boxes of two slots and a row of six
 * tiles, and registers each tile as draggable and each slot as a drop target that calls
 * Slot_DragDrop. Every control carries a string tag in a dynamic property. A slot's tag is kVuota
 * or the value it holds; a tile's tag is its value, or the MessaNel marker of the slot it was
 * placed in. Judging, captions and Bot_ricomincia all read these tags rather than the pictures or
 * captions shown. NuovaDomanda resets everything, then deals three complementary pairs.
 */
#include "exercises/ten/SchedaTabellone.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Trascina.h"
#include "rules/RegoleDieci.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"
#include "shared/Palette.h"

using dieci::kVuota;

namespace {

// Layout in twips: the boxes' top and bottom edges run along these two heights, and the walls fill
// the space between them.
constexpr double kLinea = 75;  // five pixels wide
constexpr double kSopraScatole = 1320;
constexpr double kSottoScatole = 3840;
// Name of the dynamic Qt property that holds each control's tag.
const char* const kTag = "Tag";

// A bordered control whose caption stays black when it is disabled: a filled slot
// keeps its number readable.
void Bordo(QLabel* l, uint32_t sfondo) {
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    controlli::ImpostaSfondo(l, sfondo);
    QPalette p = l->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, controlli::ColoreVB(kNero));
    l->setPalette(p);
}

void ImpostaTag(QWidget* w, const QString& tag) {
    w->setProperty(kTag, tag);
}

}  // namespace

// A control that has never been tagged reads back as an empty QString.
QString SchedaTabellone::Tag(const QWidget* w) {
    return w->property(kTag).toString();
}

SchedaTabellone::SchedaTabellone(const InfoScheda& info, const DatiTabellone& dati)
    : SchedaEsercizio(info, 9600, 7320), dati_(dati) {
    setCursor(controlli::CursorePersonale());
    trascinamento = new Trascinamento(this);

    Label5 = etichetta(QStringLiteral("Label5"), QStringLiteral("Forma il numero"),
                       {240, 480, 3000, 420}, kSansSerif, 13.5);

    // The three boxes: their top and bottom, then their walls.
    rettangolo(QStringLiteral("Line1(0)"),
               {120 - kLinea / 2, kSottoScatole - kLinea / 2, 9240 + kLinea, kLinea}, kNero);
    rettangolo(QStringLiteral("Line1(1)"),
               {120 - kLinea / 2, kSopraScatole - kLinea / 2, 9240 + kLinea, kLinea}, kNero);
    // Walls at x 120, 3000, 6120 and 9360 split the span into three boxes: 120–3000, 3000–6120 and
    // 6120–9360. Each line is centred on its coordinate by subtracting half of kLinea.
    const std::array<double, 4> pareti{6120, 3000, 9360, 120};
    for (size_t i = 0; i < pareti.size(); ++i)
        rettangolo(QStringLiteral("Line3(%1)").arg(i),
                   {pareti[i] - kLinea / 2, kSopraScatole, kLinea, kSottoScatole - kSopraScatole},
                   kNero);

    const QString nomePezzi = QString::fromLatin1(dati.nomePezzi);
    const QString nomeSlot = QString::fromLatin1(dati.nomeSlot);
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<size_t>(i);
        // Slots 2b and 2b+1 sit in box b. On the tile board, slots 2 and 3 are at x 3240 and 4560,
        // both inside 3000–6120, which is why Slot_DragDrop takes the box as slot / 2.
        const QRectF posto(dati.sinistraSlot[k], dati.altoSlot, dati.slot.width(),
                           dati.slot.height());
        const QRectF pezzo(dieci::SinistraPosto(i), dati.altoPezzi, dati.pezzo.width(),
                           dati.pezzo.height());
        const QString nomeP = QStringLiteral("%1(%2)").arg(nomePezzi).arg(i);
        const QString nomeS = QStringLiteral("%1(%2)").arg(nomeSlot).arg(i);
        // Cards are picture controls with a plain box. Number tiles are labels whose caption stays
        // black through Bordo once they are disabled.
        if (dati.carte) {
            Pezzi[k] = immagine(nomeP, pezzo);
            Posti[k] = immagine(nomeS, posto);
            Pezzi[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
            Posti[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        } else {
            Pezzi[k] = etichetta(nomeP, QString(), pezzo, kArial, 48, true, Allinea::Centro);
            Posti[k] = etichetta(nomeS, QString(), posto, kArial, 48, true, Allinea::Centro);
            for (QLabel* l : {Pezzi[k], Posti[k]}) {
                l->setAlignment(Qt::AlignCenter);
                Bordo(l, kGialloChiaro);
            }
        }
        // The slot index is captured so that Slot_DragDrop knows which slot received the tile.
        trascinamento->aggiungiPezzo(Pezzi[k]);
        trascinamento->aggiungiBersaglio(Posti[k], [this, i](QWidget* p) { Slot_DragDrop(i, p); });
    }

    const std::array<double, 3> didascalie{480, 3600, 6720};
    for (size_t b = 0; b < Label4.size(); ++b) {
        Label4[b] = etichetta(QStringLiteral("Label4(%1)").arg(b), QString(),
                              {didascalie[b], dati.altoDidascalie, 2055, 495}, kSansSerif, 13.5,
                              true, Allinea::Centro);
        Label4[b]->setAlignment(Qt::AlignCenter);
        Bordo(Label4[b], kBianco);
    }

    Bot_ricomincia = pulsante(QStringLiteral("Bot_ricomincia"), QStringLiteral("&Ricomincia"),
                              {120, 6000, 2400, 1095}, kArial, 14.25,
                              QStringLiteral("immagini/interfaccia/ricomincia.png"));
    controlli::ImpostaSfondo(Bot_ricomincia, kGrigio);
    connect(Bot_ricomincia, &QPushButton::clicked, this, &SchedaTabellone::Bot_ricomincia_Click);

    collocaContatori(2760, 4080, 6000, {7920, 6000});
    colloca(BottoneAvanti, {5640, 6000, 1905, 1095});
}

void SchedaTabellone::Mostra(QLabel* pezzo, int valore, const QString& mazzo,
                             QList<std::pair<QLabel*, QString>>& carte) {
    // In card mode the path is only queued, and the card loads when NuovaDomanda calls
    // CaricaImmagini. Either way the tag gets the value's digits, and that tag is what judging
    // reads, since a card shows no text.
    if (dati_.carte) {
        carte.append({pezzo, PercorsoCarta(mazzo, valore)});
    } else {
        pezzo->setText(termini::CifreNumero(valore));
    }
    ImpostaTag(pezzo, termini::CifreNumero(valore));
}

// Only the picture or caption moves; callers must move the tags themselves.
void SchedaTabellone::Sposta(QLabel* da, QLabel* verso) const {
    if (dati_.carte) {
        CopiaImmagine(verso, da);
    } else {
        verso->setText(da->text());
    }
    Svuota(da);
}

void SchedaTabellone::Svuota(QLabel* l) const {
    if (dati_.carte) {
        controlli::CaricaImmagine(l, {});
    } else {
        l->clear();
    }
}

void SchedaTabellone::NuovaDomanda() {
    const QString mazzo = dati_.carte ? MazzoCarte() : QString();
    // The number to make is fixed at 10 and kept in the shared state, where the judging and
    // caption calls read it.
    auto& s = Stato();
    s.NumeroCorrente = 10;
    if (Label3) Label3->setText(termini::CifreNumero(s.NumeroCorrente));
    // Every slot is tagged empty and every tile is emptied and untagged; Mostra then gives each
    // tile its new value.
    for (size_t i = 0; i < 6; ++i) {
        Pezzi[i]->setEnabled(true);
        Posti[i]->setEnabled(true);
        ImpostaTag(Posti[i], kVuota);
        Svuota(Pezzi[i]);
        Svuota(Posti[i]);
        ImpostaTag(Pezzi[i], QString());
    }
    for (QLabel* l : Label4) l->clear();
    ScombiccheraPosti();
    // Tile 2c gets valori[c] and tile 2c+1 its complement, so the six tiles always form three
    // pairs. With values {3, 6, 1} the tiles hold 3, 7, 6, 4, 1 and 9, and ScombiccheraPosti has
    // already placed them in random order.
    const std::array<int, 3> valori = dieci::EstraiCoppie(s.NumeroCorrente);
    QList<std::pair<QLabel*, QString>> carte;
    for (size_t c = 0; c < valori.size(); ++c) {
        Mostra(Pezzi[2 * c], valori[c], mazzo, carte);
        Mostra(Pezzi[2 * c + 1], s.NumeroCorrente - valori[c], mazzo, carte);
    }
    // All queued cards load in one call; on the tile board the list is empty.
    controlli::CaricaImmagini(carte);
    CoppieFormate = 0;
}

void SchedaTabellone::ScombiccheraPosti() {
    const std::array<int, 6> posti = dieci::ScombiccheraPosti();
    for (size_t k = 0; k < posti.size(); ++k)
        impostaSinistra(Pezzi[k], dieci::SinistraPosto(posti[k]));
}

void SchedaTabellone::Slot_DragDrop(int slot, QWidget* pezzo) {
    // Only a drop of one of the six tiles is judged; anything else dropped on a slot is ignored.
    const auto it = std::find(Pezzi.begin(), Pezzi.end(), pezzo);
    if (it == Pezzi.end()) return;
    QLabel* p = *it;
    QLabel* posto = Posti[static_cast<size_t>(slot)];
    const int scatola = slot / 2;
    auto& s = Stato();
    // The verdict depends on the partner slot's tag in the same box (kVuota while it is empty),
    // the dropped tile's value and the number to make.
    const dieci::Esito esito = dieci::GiudicaRilascio(
        Tag(Posti[static_cast<size_t>(dieci::Compagno(slot))]), Tag(p), s.NumeroCorrente);
    // A wrong drop leaves the tile where it was.
    if (esito == dieci::Esito::Sbagliata) {
        SegnaErrato();
    } else {
        // Only a completed pair scores; the first tile in a box is accepted without a mark.
        if (esito == dieci::Esito::Coppia) SegnaEsatto();
        // Once placed, the tile and the slot are disabled and the slot takes the tile's value as
        // its tag. The box caption shows that value alone, or the pair's caption once both slots
        // are full.
        Sposta(p, posto);
        p->setEnabled(false);
        posto->setEnabled(false);
        ImpostaTag(posto, Tag(p));
        Label4[static_cast<size_t>(scatola)]->setText(
            esito == dieci::Esito::Primo
                ? Tag(p)
                : dieci::DidascaliaCoppia(Tag(Posti[static_cast<size_t>(2 * scatola)]),
                                          Tag(Posti[static_cast<size_t>(2 * scatola + 1)]),
                                          s.NumeroCorrente));
        if (esito == dieci::Esito::Coppia) ++CoppieFormate;
        // The tile now carries MessaNel(slot) instead of its value; this is how Bot_ricomincia
        // finds the tile that belongs under this slot.
        ImpostaTag(p, dieci::MessaNel(slot));
    }
    // A guided board can end here, in the middle: the screen is gone, stop.
    if (ControllaCompletamento()) return;
    // Avanti opens only when all three boxes hold a pair.
    if (CoppieFormate == 3) BottoneAvanti->setEnabled(true);
}

void SchedaTabellone::Bot_ricomincia_Click() {
    for (QLabel* l : Label4) l->clear();
    auto& s = Stato();
    // Each box with both slots filled was scored once by Slot_DragDrop, so that point is taken
    // back. A box holding one tile earned nothing and costs nothing. Satura16 keeps the result
    // within 16 bits.
    for (size_t b = 0; b < 3; ++b) {
        if (Tag(Posti[2 * b]) != kVuota && Tag(Posti[2 * b + 1]) != kVuota) {
            // One right answer taken back per full box; the count may go below 0.
            s.QuantiEsatti = termini::Satura16(static_cast<long long>(s.QuantiEsatti) - 1);
            EtichettaEsatti->setText(termini::TestoNumero(s.QuantiEsatti));
        }
    }
    // For each filled slot, the tile tagged MessaNel(i) gets the picture or caption back and its
    // value back as tag, and the slot is marked empty again.
    for (size_t i = 0; i < 6; ++i) {
        Pezzi[i]->setEnabled(true);
        Posti[i]->setEnabled(true);
        if (Tag(Posti[i]) == kVuota) continue;
        const QString messo = dieci::MessaNel(static_cast<int>(i));
        for (QLabel* p : Pezzi) {
            if (Tag(p) != messo) continue;
            Sposta(Posti[i], p);
            ImpostaTag(p, Tag(Posti[i]));
            break;
        }
        Svuota(Posti[i]);
        ImpostaTag(Posti[i], kVuota);
    }
    CoppieFormate = 0;
}

void SchedaTabellone::Avanti() {
    ComandoIconaSi->setVisible(true);
    ComandoIconaNo->setVisible(false);
    ProssimaDomanda();
    BottoneAvanti->setEnabled(false);
}

namespace {

// Card board: the slots are slightly larger than the cards they receive.
constexpr DatiTabellone kCarte{.carte = true,
                               .nomePezzi = "Image1",
                               .nomeSlot = "Image2",
                               .pezzo = {1185, 1545},
                               .altoPezzi = 4200,
                               .sinistraSlot = {360, 1560, 3360, 4560, 6480, 7680},
                               .slot = {1245, 1650},
                               .altoSlot = 1500,
                               .altoDidascalie = 3240};
// Tile board: slots and tiles share one size.
constexpr DatiTabellone kTessere{.carte = false,
                                 .nomePezzi = "Label7",
                                 .nomeSlot = "Label6",
                                 .pezzo = {1335, 1215},
                                 .altoPezzi = 4320,
                                 .sinistraSlot = {240, 1560, 3240, 4560, 6360, 7680},
                                 .slot = {1335, 1215},
                                 .altoSlot = 1680,
                                 .altoDidascalie = 3120};

}  // namespace

Form03::Form03(const InfoScheda& info) : SchedaTabellone(info, kCarte) {}

// Only the tile board shows the number to make, which is why NuovaDomanda checks Label3 for null.
Form04::Form04(const InfoScheda& info) : SchedaTabellone(info, kTessere) {
    Label3 = etichetta(QStringLiteral("Label3"), QString(), {3360, 60, 1335, 1215}, kArial, 48,
                       true, Allinea::Centro);
    Label3->setAlignment(Qt::AlignCenter);
    Bordo(Label3, kBianco);
}
