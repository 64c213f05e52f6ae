#include "exercises/order/SchedaVicini.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "exercises/order/ControlliOrdine.h"
#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"
#include "shared/Palette.h"

struct GeometriaVicini {
    double sinistraLabel3;  // negative: the screen has no Label3
    double sinistraTesto;
    double sinistraLabel4;
    double alto;
    QString consegna;
    QRectF rettangoloConsegna;
    bool consegnaMultiriga;
};

namespace {

constexpr double kLarghezzaLabel = 2205;
constexpr double kLarghezzaTesto = 2415;
constexpr double kAltezza = 2085;
constexpr double kPunti = 72;

const GeometriaVicini kInMezzo{
    1440, 3720, 6240, 840, QStringLiteral("Trova il numero in mezzo"), {120, 840, 975, 1005}, true};
const GeometriaVicini kSegue{
    -1, 5640, 3120, 480, QStringLiteral("Trova il numero che segue"), {240, 480, 2655, 285}, false};
const GeometriaVicini kPrecede{
    -1,   3120, 5760, 480, QStringLiteral("Trova il numero che precede"), {240, 480, 2655, 285},
    false};

}  // namespace

SchedaVicini::SchedaVicini(const InfoScheda& info, const GeometriaVicini& g,
                           ordine::RegolaVicini regola)
    : SchedaScritta(
          info, 9600, 6600,
          {RegolaScritta::Tasto::Pressione, RegolaScritta::Confronto::ValoreIniziale, true}),
      regola_(regola) {
    if (g.consegnaMultiriga) {
        Text1 = ConsegnaMultiriga(this, QStringLiteral("Text1"), g.consegna, g.rettangoloConsegna);
    } else {
        auto* riga = casella(QStringLiteral("Text1"), g.rettangoloConsegna, kSansSerif, 8.25);
        riga->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        impostaCarattere(riga, kSansSerif, 8.25, false);
        riga->setText(g.consegna);
        CasellaConsegna(riga);
        Text1 = riga;
    }
    if (g.sinistraLabel3 >= 0)
        Label3 =
            EtichettaBianca(this, QStringLiteral("Label3"), QStringLiteral("Label3"),
                            {g.sinistraLabel3, g.alto, kLarghezzaLabel, kAltezza}, kPunti, true);
    Label4 = EtichettaBianca(this, QStringLiteral("Label4"), QStringLiteral("Label4"),
                             {g.sinistraLabel4, g.alto, kLarghezzaLabel, kAltezza}, kPunti, true);
    Text2 =
        creaCasellaScritta(QStringLiteral("Text2"),
                           {g.sinistraTesto, g.alto, kLarghezzaTesto, kAltezza}, kArial, kPunti);
    controlli::ImpostaSfondo(Text2, kGialloChiaro);
    // "avanti" under the answer box.
    colloca(BottoneAvanti,
            {g.sinistraTesto + (kLarghezzaTesto - 1905) / 2, g.alto + kAltezza + 300, 1905, 1095});
}

long long SchedaVicini::Attesa() const {
    return Stato().NumeroCorrente;
}

void SchedaVicini::NuovaDomanda() {
    const ordine::DomandaVicini d = ordine::EstraiVicini(regola_);
    Stato().NumeroCorrente = static_cast<termini::Intero>(d.numero);
    // Both neighbours are written in every mode; a hidden one leaves its place empty.
    if (Label3) {
        Label3->setText(termini::CifreNumero(d.sinistra));
        Label3->setVisible(d.mostraSinistra);
    }
    Label4->setText(termini::CifreNumero(d.destra));
    Label4->setVisible(d.mostraDestra);
    if (Text2->isEnabled()) Text2->setFocus();
}

void SchedaVicini::Avanti() {
    Text2->clear();
    SchedaScritta::Avanti();
}

Form37::Form37(const InfoScheda& i) : SchedaVicini(i, kInMezzo, {19, 1, true, 1, false}) {}
Form38::Form38(const InfoScheda& i) : SchedaVicini(i, kSegue, {20, 1, false, -1, false}) {}
Form39::Form39(const InfoScheda& i) : SchedaVicini(i, kPrecede, {20, 0, false, 1, false}) {}
Form40::Form40(const InfoScheda& i) : SchedaVicini(i, kInMezzo, {20, 1, true, 1, true}) {}
