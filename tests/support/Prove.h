#pragma once

// Every test class is linked into one program and registered under the name of its
// source file; CTest runs each as its own process: brenvalto_prove test_catalogo.
// One program instead of forty saves forty links and forty moc runs in every build.

#include <QObject>
#include <memory>
#include <type_traits>

namespace prove {

struct Voce {
    const char* file;  // the test's source, for QFINDTESTDATA
    bool finestre;     // QApplication, or QCoreApplication for tests without widgets
    std::unique_ptr<QObject> (*crea)();
};

// Registers a test under the base name of its source file; stops the program on a
// name registered twice.
bool Registra(const Voce& voce);

template <typename T>
std::unique_ptr<QObject> Crea() {
    return std::make_unique<T>();
}

}  // namespace prove

#define PROVA_REGISTRATA(Classe, finestre)                                      \
    namespace {                                                                 \
    [[maybe_unused]] const bool registrata_##Classe =                           \
        prove::Registra(prove::Voce{__FILE__, finestre, &prove::Crea<Classe>}); \
    }

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN.
#define PROVA_MAIN(Classe) PROVA_REGISTRATA(Classe, true)
#define PROVA_MAIN_SENZA_FINESTRE(Classe) PROVA_REGISTRATA(Classe, false)
