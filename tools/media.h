// The media generator's parts: each writes its own files through one Uscita,
// which keeps every file whole (temporary name, then rename).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

class QPainter;

namespace media {

class Uscita {
  public:
    explicit Uscita(const QString& cartella) : cartella_(cartella) {}

    // nome is relative to the output folder, with "/" and the exact letter case.
    bool scrivi(const QString& nome, const QByteArray& dati);
    // JPEG at a fixed quality, or PNG; the image's own alpha is kept only in PNG.
    bool scriviImmagine(const QString& nome, const QImage& immagine);

    // Records a failure of a part; always false, so parts can return it.
    bool fallisci(const QString& messaggio) {
        errore_ = messaggio;
        return false;
    }

    const QString& errore() const { return errore_; }

  private:
    QString cartella_;
    QString errore_;
};

// Shared drawing helpers.
QImage NuovaImmagine(int larghezza, int altezza, const QColor& fondo = Qt::transparent);
void Antialias(QPainter& p);
QFont Carattere(double pixel, bool grassetto = true);
// A ball lit from the upper left: light, middle and dark tones.
QRadialGradient Sfumatura(QPointF centro, double r, const QColor& chiaro, const QColor& medio,
                          const QColor& scuro);
// Text centred on a point, filled and, when spessore > 0, thickened and outlined.
void TestoContornato(QPainter& p, QPointF centro, const QString& testo, const QFont& font,
                     const QColor& riempimento, const QColor& contorno, double spessore);

// Every part returns false with uscita.errore() set.
bool ScriviSuoni(Uscita& uscita);
QString TrovaEspeak();
bool ScriviVoci(Uscita& uscita, const QString& espeak);
bool ScriviCarte(Uscita& uscita);
bool ScriviSimboli(Uscita& uscita);
bool ScriviBimbi(Uscita& uscita);
bool ScriviInterfaccia(Uscita& uscita);

// 16-bit mono PCM at 22050 Hz.
QByteArray CodificaWav(const QList<qint16>& campioni, int frequenza);
// A palette GIF; pixels less than half opaque become the transparent colour.
QByteArray CodificaGif(const QImage& immagine, QString* errore);

}  // namespace media
