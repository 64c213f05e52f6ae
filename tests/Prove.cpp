// The test programs: brenvalto_prove NAME [QtTest arguments] for the screens, and
// brenvalto_prove_regole for the rules, built without widgets. Without a name they
// list the tests they hold.
#include "Prove.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#ifdef PROVE_CON_FINESTRE
#include <QApplication>

#include "platform/Controlli.h"
#endif

namespace {

std::map<std::string, prove::Voce>& Elenco() {
    static std::map<std::string, prove::Voce> elenco;
    return elenco;
}

std::string NomeBase(const char* file) {
    std::string nome = file;
    const auto barra = nome.find_last_of("/\\");
    if (barra != std::string::npos) nome.erase(0, barra + 1);
    const auto punto = nome.rfind('.');
    if (punto != std::string::npos) nome.erase(punto);
    return nome;
}

}  // namespace

bool prove::Registra(const Voce& voce) {
    if (!Elenco().emplace(NomeBase(voce.file), voce).second) {
        std::fprintf(stderr, "test registered twice: %s\n", NomeBase(voce.file).c_str());
        std::abort();
    }
    return true;
}

int main(int argc, char** argv) {
    const auto voce = argc >= 2 ? Elenco().find(argv[1]) : Elenco().end();
    if (voce == Elenco().end()) {
        if (argc >= 2) std::fprintf(stderr, "no test named %s\n", argv[1]);
        std::fprintf(stderr, "usage: %s TEST [QtTest arguments]\ntests:\n", argv[0]);
        for (const auto& [nome, v] : Elenco()) std::fprintf(stderr, "  %s\n", nome.c_str());
        return 2;
    }

    // QtTest sees the program name followed by its own arguments.
    std::vector<char*> argomenti{argv[0]};
    argomenti.insert(argomenti.end(), argv + 2, argv + argc);
    argomenti.push_back(nullptr);
    int n = argc - 1;

    std::unique_ptr<QCoreApplication> app;
    if (voce->second.finestre) {
#ifdef PROVE_CON_FINESTRE
        app = std::make_unique<QApplication>(n, argomenti.data());
        // The screens are tested with the style and fonts the program shows them in.
        controlli::PreparaAspetto();
#else
        std::fprintf(stderr, "%s needs windows, and this program has none\n", argv[1]);
        return 2;
#endif
    } else {
        app = std::make_unique<QCoreApplication>(n, argomenti.data());
    }
    app->setAttribute(Qt::AA_Use96Dpi, true);

    QTest::setMainSourcePath(voce->second.file, QT_TESTCASE_BUILDDIR);
    const std::unique_ptr<QObject> prova = voce->second.crea();
    return QTest::qExec(prova.get(), n, argomenti.data());
}
