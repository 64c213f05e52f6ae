/*
 * Writes each output file under the folder given to Uscita, creating subfolders as needed, and
 * draws with the shared helpers. scriviImmagine encodes the image in memory and hands the bytes to
 * scrivi, so images and raw data share one write path. Every failure goes through fallisci, which
 * leaves the message for main to print. The helpers supply a fresh ARGB canvas at a fixed
 * resolution, antialiasing hints, the ball gradient, the font and the outlined text used by every
 * picture.
 */
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include "media.h"

namespace media {

namespace {
constexpr int kQualitaJpeg = 92;
constexpr int kPuntiPerMetro = 3780;  // 96 dpi, fixed so no file depends on the screen
}  // namespace

bool Uscita::scrivi(const QString& nome, const QByteArray& dati) {
    const QString percorso = cartella_ + QLatin1Char('/') + nome;
    const QString cartella = QFileInfo(percorso).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(cartella)) {
        return fallisci(QStringLiteral("cannot create folder %1").arg(cartella));
    }
    // QSaveFile writes a temporary file and renames it on commit, so an interrupted
    // run never leaves a short file under the final name.
    QSaveFile file(percorso);
    // A short write counts as a failure. A QSaveFile that is never committed discards its
    // temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
        return fallisci(QStringLiteral("cannot write %1: %2").arg(percorso, file.errorString()));
    }
    return true;
}

bool Uscita::scriviImmagine(const QString& nome, const QImage& immagine) {
    // The format is chosen only by a lower-case ".jpg" ending; any other name, ".JPG" included, is
    // written as PNG.
    const bool jpeg = nome.endsWith(QLatin1String(".jpg"));
    // JPEG has no alpha channel, so the image is converted to RGB32 first.
    QImage copia = jpeg ? immagine.convertToFormat(QImage::Format_RGB32) : immagine;
    copia.setDotsPerMeterX(kPuntiPerMetro);
    copia.setDotsPerMeterY(kPuntiPerMetro);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    // A quality of -1 lets Qt use its default PNG compression.
    if (!copia.save(&buffer, jpeg ? "JPG" : "PNG", jpeg ? kQualitaJpeg : -1)) {
        return fallisci(QStringLiteral("cannot encode %1").arg(nome));
    }
    return scrivi(nome, dati);
}

QImage NuovaImmagine(int larghezza, int altezza, const QColor& fondo) {
    // The canvas is filled with fondo, transparent by default, and stamped with the same fixed
    // resolution as saved images.
    QImage immagine(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(fondo);
    immagine.setDotsPerMeterX(kPuntiPerMetro);
    immagine.setDotsPerMeterY(kPuntiPerMetro);
    return immagine;
}

void Antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QRadialGradient Sfumatura(QPointF centro, double r, const QColor& chiaro, const QColor& medio,
                          const QColor& scuro) {
    // The focus is moved up and left by 0.35r with a radius of 1.35r. For Disco (r = 56) the far
    // lower-right edge lies about 83.7 pixels away, beyond the 75.6 radius, so that sliver takes
    // the dark end colour.
    QRadialGradient g(centro + QPointF(-0.35 * r, -0.35 * r), 1.35 * r);
    g.setColorAt(0, chiaro);
    g.setColorAt(0.45, medio);
    g.setColorAt(1, scuro);
    return g;
}

QFont Carattere(double pixel, bool grassetto) {
    QFont font(QStringLiteral("Comic Neue"));
    // The pixel size is truncated to a whole number, so 20.7 would become 20.
    font.setPixelSize(static_cast<int>(pixel));
    font.setBold(grassetto);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void TestoContornato(QPainter& p, QPointF centro, const QString& testo, const QFont& font,
                     const QColor& riempimento, const QColor& contorno, double spessore) {
    QPainterPath percorso;
    // The text is laid out on a baseline at the origin, then moved so that its ink bounding box is
    // centred on centro, whatever the font's ascent and descent.
    percorso.addText(0, 0, font, testo);
    const QRectF r = percorso.boundingRect();
    percorso.translate(centro - r.center());
    // save/restore leaves the caller's pen and brush unchanged.
    p.save();
    if (spessore > 0) {
        p.setPen(QPen(contorno, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(percorso);
        // Comic Neue's strokes are thin for a child: the fill grows into half the outline.
        p.setPen(QPen(riempimento, spessore / 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(riempimento);
    p.drawPath(percorso);
    p.restore();
}

}  // namespace media
