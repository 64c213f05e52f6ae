/*
 * Implements the real sound, clock and random services. Sound goes through a library loaded once,
 * on demand. The clock reads the local time and date. Random draws come from a small 64-bit
 * generator seeded from the bits of a double.
 */
#include "platform/Reali.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibrary>
#include <QLocale>
#include <QTime>
#include <cstring>

namespace piattaforma {

ModuloSuoni::ModuloSuoni() = default;
ModuloSuoni::~ModuloSuoni() = default;

void ModuloSuoni::prepara() {
    // Loading is tried only once, even when it fails, so later sounds do not retry it.
    if (provato_) return;
    provato_ = true;
    // The QLibrary object is not unloaded when it goes out of scope, so the pointers it resolves
    // stay usable.
    QLibrary modulo(QCoreApplication::applicationDirPath() + QStringLiteral("/brenvalto_suoni"));
    using Crea = Suoni* (*)();
    using Avviati = long long (*)(const Suoni*);
    if (auto crea = reinterpret_cast<Crea>(modulo.resolve("brenvalto_crea_suoni")))
        vero_.reset(crea());
    // The counter is looked up only when the module has made a player.
    if (vero_) avviati_ = reinterpret_cast<Avviati>(modulo.resolve("brenvalto_suoni_avviati"));
}

void ModuloSuoni::suona(const QString& percorso) {
    prepara();
    if (vero_) vero_->suona(percorso);
}

void ModuloSuoni::suonaFinoAllaFine(const QString& percorso) {
    prepara();
    if (vero_) vero_->suonaFinoAllaFine(percorso);
}

long long ModuloSuoni::avviati() const {
    return vero_ && avviati_ ? avviati_(vero_.get()) : -1;
}

double OrologioSistema::secondiDallaMezzanotte() {
    // For example, 13:30:00.250 gives 48600.25.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QString OrologioSistema::dataOdierna() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

double CasoUniforme::prossimo() {
    // xorshift64*: small, fast and plenty for drawing items.
    stato_ ^= stato_ >> 12;
    stato_ ^= stato_ << 25;
    stato_ ^= stato_ >> 27;
    const unsigned long long x = stato_ * 0x2545F4914F6CDD1DULL;
    // Keeps the top 53 bits and scales them into a value from 0 up to but not including 1.
    return static_cast<double>(x >> 11) * (1.0 / 9007199254740992.0);
}

void CasoUniforme::semina(double seme) {
    unsigned long long bit = 0;
    // Uses the double's bits, not its value, so 1.0 and 2.0 give different states.
    std::memcpy(&bit, &seme, sizeof bit);
    stato_ = bit ^ 0x9E3779B97F4A7C15ULL;
    // A zero state would stay zero under these shifts.
    if (stato_ == 0) stato_ = 0x2545F4914F6CDD1DULL;
    // The first draws are thrown away, so seeds that differ by little give sequences that differ
    // from the start.
    for (int i = 0; i < 4; ++i) prossimo();
}

}  // namespace piattaforma
