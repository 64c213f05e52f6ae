#include "ServerSuoni.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <cstring>

namespace {

bool Risponde(const QString& percorso) {
    const QByteArray p = QFile::encodeName(percorso);
    sockaddr_un indirizzo{};
    if (p.size() >= static_cast<qsizetype>(sizeof indirizzo.sun_path)) return false;
    indirizzo.sun_family = AF_UNIX;
    std::memcpy(indirizzo.sun_path, p.constData(), static_cast<size_t>(p.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
    ::close(s);
    return ok;
}

// The server and its listener end with the process that started them, however it ends.
void FinisceConIlPadre(QProcess& p) {
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

}  // namespace

ServerSuoni::ServerSuoni()
    : cartella_(QDir::tempPath() + QStringLiteral("/brenvalto-suoni-XXXXXX")) {
    const QString d = cartella_.path();
    const QString presa = d + QStringLiteral("/nativo");
    for (const char* c : {"/run", "/casa", "/stato"}) QDir().mkpath(d + QLatin1String(c));
    QFile::setPermissions(d + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Everything the server writes goes in the folder; as root it warns and runs.
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("HOME"), d + QStringLiteral("/casa"));
    amb.insert(QStringLiteral("XDG_CONFIG_HOME"), d + QStringLiteral("/casa"));
    amb.insert(QStringLiteral("XDG_RUNTIME_DIR"), d + QStringLiteral("/run"));
    amb.insert(QStringLiteral("PULSE_RUNTIME_PATH"), d + QStringLiteral("/run"));
    amb.insert(QStringLiteral("PULSE_STATE_PATH"), d + QStringLiteral("/stato"));
    // No display and no session bus: nothing of the user's session is reached.
    amb.remove(QStringLiteral("DISPLAY"));
    amb.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + d + QStringLiteral("/nessun-bus"));
    server_.setProcessEnvironment(amb);
    FinisceConIlPadre(server_);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(d + QStringLiteral("/server.log"));
    server_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
         QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + presa,
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=muto")});
    auto log = [d] {
        QFile f(d + QStringLiteral("/server.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    };
    if (!server_.waitForStarted(5000)) {
        errore_ = QStringLiteral("pulseaudio does not start (the pulseaudio package): ") +
                  server_.errorString();
        return;
    }
    QDeadlineTimer entro(10000);
    while (!Risponde(presa)) {
        if (entro.hasExpired() || server_.state() != QProcess::Running) {
            errore_ = QStringLiteral("pulseaudio does not answer:\n") + log();
            uccidi();
            return;
        }
        QThread::msleep(20);
    }
    // The clients: that server only, and none started on their own.
    QFile conf(d + QStringLiteral("/client.conf"));
    if (conf.open(QIODevice::WriteOnly)) conf.write("autospawn = no\n");
    conf.close();
    ambiente_.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + presa);
    ambiente_.insert(QStringLiteral("PULSE_CLIENTCONFIG"), conf.fileName());
    ambiente_.insert(QStringLiteral("XDG_RUNTIME_DIR"), d + QStringLiteral("/run"));
    amb.insert(ambiente_);
    // Its output read in English whatever the machine's language.
    amb.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    ambientePactl_ = amb;

    // The count of streams: the server's events, line by line.
    eventi_.setProcessEnvironment(amb);
    FinisceConIlPadre(eventi_);
    eventi_.start(QStringLiteral("stdbuf"),
                  {QStringLiteral("-oL"), QStringLiteral("pactl"), QStringLiteral("subscribe")});
    eventi_.waitForStarted(5000);
    // Subscribed once it reports a change made after it started.
    QProcess cambia;
    cambia.setProcessEnvironment(amb);
    while (eventi_.state() == QProcess::Running && resto_.isEmpty() && !entro.hasExpired()) {
        cambia.start(QStringLiteral("pactl"), {QStringLiteral("set-sink-mute"),
                                               QStringLiteral("muto"), QStringLiteral("0")});
        cambia.waitForFinished(2000);
        eventi_.waitForReadyRead(100);
        resto_ += eventi_.readAllStandardOutput();
    }
    if (resto_.isEmpty()) {
        errore_ = QStringLiteral("pactl subscribe reports nothing (the pulseaudio-utils package)");
        uccidi();
    }
}

ServerSuoni::~ServerSuoni() {
    // A stopped server would not hear the request to end.
    riprendi();
    for (QProcess* p : {&eventi_, &server_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
}

void ServerSuoni::usaInQuestoProcesso() const {
    for (const QString& k : ambiente_.keys())
        qputenv(qPrintable(k), ambiente_.value(k).toLocal8Bit());
}

void ServerSuoni::uccidi() {
    server_.kill();
    server_.waitForFinished(3000);
}

void ServerSuoni::ferma() {
    if (attivo()) ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
}

void ServerSuoni::riprendi() {
    if (attivo()) ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
}

QString ServerSuoni::pactl(const QStringList& argomenti) const {
    QProcess p;
    p.setProcessEnvironment(ambientePactl_);
    p.start(QStringLiteral("pactl"), argomenti);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
               ? QString::fromLocal8Bit(p.readAllStandardOutput())
               : QString();
}

void ServerSuoni::leggiEventi() {
    resto_ += eventi_.readAllStandardOutput();
    // The server drops the news of a stream removed before it was told: each stream is
    // counted by its number, from its news or from its removal.
    static const QByteArray nuovo = "Event 'new' on sink-input #";
    static const QByteArray tolto = "Event 'remove' on sink-input #";
    static const QByteArray modulo = "Event 'new' on module #";
    for (qsizetype fine = resto_.indexOf('\n'); fine >= 0; fine = resto_.indexOf('\n')) {
        const QByteArray riga = resto_.left(fine).trimmed();
        resto_.remove(0, fine + 1);
        for (const QByteArray& inizio : {nuovo, tolto})
            if (riga.startsWith(inizio)) flussi_.insert(riga.mid(inizio.size()).toUInt());
        if (riga.startsWith(modulo)) ++moduli_;
    }
}

bool ServerSuoni::allinea() {
    // The server tells its events in order, and nothing else loads modules: once it has
    // told of one loaded now, it has told of everything before. This one only listens
    // on a socket of its own.
    static int segni = 0;
    const int prima = moduli_;
    const QString numero =
        pactl({QStringLiteral("load-module"), QStringLiteral("module-native-protocol-unix"),
               QStringLiteral("socket=%1/segno%2").arg(cartella_.path()).arg(++segni)})
            .trimmed();
    if (numero.isEmpty()) return false;
    QDeadlineTimer entro(3000);
    while (moduli_ == prima && !entro.hasExpired() && eventi_.state() == QProcess::Running) {
        eventi_.waitForReadyRead(10);
        leggiEventi();
    }
    pactl({QStringLiteral("unload-module"), numero});
    return moduli_ > prima;
}

QSet<uint> ServerSuoni::flussiAperti() {
    allinea();
    return flussi_;
}

QSet<uint> ServerSuoni::attendiFlussi(const QSet<uint>& noti, int ms) {
    QDeadlineTimer entro(ms);
    leggiEventi();
    while (flussi_.size() == noti.size() && !entro.hasExpired()) {
        QCoreApplication::processEvents();
        eventi_.waitForReadyRead(1);
        leggiEventi();
    }
    return flussi_ - noti;
}
