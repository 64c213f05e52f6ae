#pragma once

#include <QProcess>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of a test's or a measure's own, playing into a null sink, so the
// sound module plays for real on any machine (the pulseaudio and pulseaudio-utils
// packages): its runtime folder, socket, configuration and cookie in a temporary
// folder, so it meets no other server or client on the machine. It counts the streams
// it opened for playing, as its own events tell.
class ServerSuoni {
  public:
    ServerSuoni();
    ~ServerSuoni();
    ServerSuoni(const ServerSuoni&) = delete;
    ServerSuoni& operator=(const ServerSuoni&) = delete;

    bool attivo() const { return server_.state() == QProcess::Running; }
    // What a client needs to play there, and nowhere else.
    QProcessEnvironment ambiente() const { return ambiente_; }
    // This process's clients play there: before the sound module loads.
    void usaInQuestoProcesso() const;
    // Why it is not running, with the server's own log.
    QString errore() const { return errore_; }
    // The server ends at once (SIGKILL), as a sound server that dies under the program.
    void uccidi();
    // The server stops answering (SIGSTOP), as a suspended or swamped one, and goes on.
    void ferma();
    void riprendi();
    // pactl's output for those arguments, run on this server; empty when it fails.
    QString pactl(const QStringList& argomenti) const;
    // The numbers of the streams the server opened for playing until now, whether from
    // its sample cache or from a stream of a client's, once it has told of them all.
    QSet<uint> flussiAperti();
    // Waits up to ms for the server to tell of streams beyond those, running the event
    // loop; those it told of.
    QSet<uint> attendiFlussi(const QSet<uint>& noti, int ms);

  private:
    void leggiEventi();
    // Until the server has told every event before now; false when it tells nothing.
    bool allinea();
    QTemporaryDir cartella_;
    QProcess server_;
    QProcess eventi_;  // pactl subscribe
    QProcessEnvironment ambiente_;
    QProcessEnvironment ambientePactl_;
    QByteArray resto_;
    QSet<uint> flussi_;
    int moduli_ = 0;  // the modules it told of loading
    QString errore_;
};
