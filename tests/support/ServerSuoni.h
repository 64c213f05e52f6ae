#pragma once

#include <QProcess>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of a test's or a measure's own, playing into a null sink, so the
// sound module plays for real on any machine (the pulseaudio and pulseaudio-utils
// packages): its runtime folder, socket, configuration and cookie in a temporary
// folder, so it meets no other server or client on the machine. It counts the sounds it started: a
// run without sound cannot pass for a fast one.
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
    // Streams the server opened for playing since it started: every sound started,
    // whether from its sample cache or from a stream of the client's.
    int suoniAvviati();
    // Waits up to ms for the count to exceed `oltre`, running the event loop; the count.
    int attendiSuoni(int oltre, int ms);
    // The count once the server has reported all it started: nothing new for a while.
    int contoFinale();

  private:
    void leggiEventi();
    QTemporaryDir cartella_;
    QProcess server_;
    QProcess eventi_;  // pactl subscribe
    QProcessEnvironment ambiente_;
    QByteArray resto_;
    QSet<uint> flussi_;
    QString errore_;
};
