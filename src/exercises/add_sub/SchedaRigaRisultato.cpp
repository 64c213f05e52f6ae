#include "exercises/add_sub/SchedaRigaRisultato.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/Modulo1.h"
#include "exercises/add_sub/RegoleAddSub.h"
#include "frame/ControlliCondivisi.h"

using addsub::Livelli;
using addsub::Valori;

struct GeometriaRisultato {
    double punti;
    QRectF etichetta;
    QRectF casella;
    QRectF avanti;  // under the answer box
    int larghezza;
    int altezza;
};

struct DatiRigaRisultato {
    const char* nome;
    const GeometriaRisultato* geometria;
    Livelli livelli;
};

namespace {

// The sums: the box stands right after the line.
constexpr GeometriaRisultato kSomme{
    48, {420, 840, 4140, 1140}, {4800, 840, 2175, 1215}, {4935, 2400, 1905, 1095}, 7560, 5400};
// The differences: the box covers the end of the underscores.
constexpr GeometriaRisultato kDifferenze{
    36, {240, 840, 4740, 1140}, {4080, 840, 1935, 960}, {4095, 2160, 1905, 1095}, 6600, 5100};

// The mixed levels list their rules in the order of the level drawn.
const std::array<DatiRigaRisultato, 7> kSchede{{
    {"Form50", &kSomme, {1, {Valori::DieciPiuUnita}}},
    {"Form51", &kSomme, {1, {Valori::SommaDaUnaCifra}}},
    {"Form52", &kSomme, {1, {Valori::SommaDaDueCifre}}},
    {"Form53",
     &kSomme,
     {3, {Valori::SommaDaDueCifre, Valori::SommaDaUnaCifra, Valori::DieciPiuUnita}}},
    {"Form60", &kDifferenze, {1, {Valori::MinuendoMenoDieci}}},
    {"Form61", &kDifferenze, {1, {Valori::RestoDaUnoADieci}}},
    {"Form62", &kDifferenze, {2, {Valori::MinuendoMenoDieci, Valori::RestoDaUnoADieci}}},
}};

const DatiRigaRisultato& DatiDi(const QString& nome) {
    for (const auto& d : kSchede)
        if (nome == QLatin1String(d.nome)) return d;
    Q_ASSERT_X(false, "SchedaRigaRisultato", "screen missing from the table");
    return kSchede.front();
}

const QString kArial = QStringLiteral("Arial");

}  // namespace

SchedaRigaRisultato::SchedaRigaRisultato(const QString& nome) : SchedaRigaRisultato(DatiDi(nome)) {}

SchedaRigaRisultato::SchedaRigaRisultato(const DatiRigaRisultato& dati)
    : SchedaEsercizio(QString::fromLatin1(dati.nome), dati.geometria->larghezza,
                      dati.geometria->altezza),
      dati_(dati) {
    const GeometriaRisultato& g = *dati.geometria;
    EtichettaNumero = etichetta(QStringLiteral("EtichettaNumero"), QStringLiteral("Label3"),
                                g.etichetta, kArial, g.punti, true, Allinea::Sinistra);
    Text1 = casella(QStringLiteral("Text1"), g.casella, kArial, g.punti);
    colloca(BottoneAvanti, g.avanti);
    collegaCasellaNumero(Text1);
}

void SchedaRigaRisultato::NuovaDomanda() {
    NuovoSfondo();
    const addsub::Operazione op = addsub::Estrai(dati_.livelli);
    Stato().NumeroCorrente = static_cast<termini::Intero>(op.numeroCorrente());
    Text1->clear();
    EtichettaNumero->setText(RigaRisultato(op.primo, op.segno(), op.secondo));
    RispostaAttesa = static_cast<termini::Intero>(op.risultato);
    if (Text1->isEnabled()) Text1->setFocus();
}
