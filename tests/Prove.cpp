// The test programs: brenvalto_prove NAME [--parte K/N] [QtTest arguments] for the
// screens, and brenvalto_prove_regole for the rules, built without widgets. Without a
// name they list the tests they hold. --parte K/N runs the K-th of N shares of the
// class's functions and data rows, so CTest can run a slow class on several cores.
#include "Prove.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>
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

namespace {

// Every function and data row of the test as QtTest selects them ("funzione:riga"),
// one in n from the k-th: the same lists that -datatags gives, so the N shares run
// each exactly once.
std::vector<QByteArray> Parte(const char* prova, int k, int n) {
    QProcess elenco;
    elenco.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    elenco.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLocal8Bit(prova), QStringLiteral("-datatags")});
    if (!elenco.waitForFinished(-1) || elenco.exitStatus() != QProcess::NormalExit ||
        elenco.exitCode() != 0)
        return {};
    std::vector<QByteArray> scelte;
    int i = 0;
    // Each line: "Class function" or "Class function row".
    for (const QByteArray& riga : elenco.readAllStandardOutput().split('\n')) {
        const auto a = riga.indexOf(' ');
        if (riga.isEmpty() || a < 0) continue;
        const auto b = riga.indexOf(' ', a + 1);
        const QByteArray voce =
            b < 0 ? riga.mid(a + 1) : riga.mid(a + 1, b - a - 1) + ':' + riga.mid(b + 1);
        if (i++ % n == k - 1) scelte.push_back(voce);
    }
    return scelte;
}

}  // namespace

int main(int argc, char** argv) {
    const auto voce = argc >= 2 ? Elenco().find(argv[1]) : Elenco().end();
    if (voce == Elenco().end()) {
        if (argc >= 2) std::fprintf(stderr, "no test named %s\n", argv[1]);
        std::fprintf(stderr, "usage: %s TEST [--parte K/N] [QtTest arguments]\ntests:\n", argv[0]);
        for (const auto& [nome, v] : Elenco()) std::fprintf(stderr, "  %s\n", nome.c_str());
        return 2;
    }

    int k = 0, parti = 0;
    int primo = 2;
    if (argc >= 4 && std::strcmp(argv[2], "--parte") == 0) {
        char fine = 0;
        if (std::sscanf(argv[3], "%d/%d%c", &k, &parti, &fine) != 2 || k < 1 || k > parti) {
            std::fprintf(stderr, "--parte wants K/N with 1 <= K <= N, not %s\n", argv[3]);
            return 2;
        }
        primo = 4;
    }

    // QtTest sees the program name followed by its own arguments.
    std::vector<char*> argomenti{argv[0]};
    argomenti.insert(argomenti.end(), argv + primo, argv + argc);
    argomenti.push_back(nullptr);
    int n = static_cast<int>(argomenti.size()) - 1;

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

    // The application keeps the arguments it was given; QtTest gets its own copy with
    // the share's choices after them.
    std::vector<char*> perQTest(argomenti.begin(), argomenti.begin() + n);
    std::vector<QByteArray> scelte;
    if (parti > 0) {
        scelte = Parte(argv[1], k, parti);
        // No choice at all would run the whole class.
        if (scelte.empty()) {
            std::fprintf(stderr, "share %d/%d of %s is empty\n", k, parti, argv[1]);
            return 2;
        }
        for (QByteArray& scelta : scelte) perQTest.push_back(scelta.data());
    }
    perQTest.push_back(nullptr);

    QTest::setMainSourcePath(voce->second.file, QT_TESTCASE_BUILDDIR);
    const std::unique_ptr<QObject> prova = voce->second.crea();
    return QTest::qExec(prova.get(), static_cast<int>(perQTest.size()) - 1, perQTest.data());
}
