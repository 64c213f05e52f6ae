// Button pictures, the feedback faces, the mouse pointer and the window icon:
// transparent PNGs with a dark outline so they read on any background colour.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "media.h"

namespace media {

namespace {

// Side of the button and face canvases; the coordinates in the drawing functions assume this
// 128-pixel square with its centre at (64, 64).
constexpr int kLato = 128;
constexpr double kPiGreco = 3.14159265358979323846;

// Gives each drawing callback a fresh transparent square of side lato with antialiasing already
// on.
QImage Icona(int lato, const std::function<void(QPainter&)>& disegno) {
    QImage immagine = NuovaImmagine(lato, lato);
    QPainter p(&immagine);
    Antialias(p);
    disegno(p);
    return immagine;
}

// Round caps and joins keep thick outlines free of sharp corners and spikes at polygon vertices.
QPen Tratto(const QColor& c, double spessore) {
    return QPen(c, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A gradient that changes only along y, from alto to basso; x plays no part.
QLinearGradient Verticale(double alto, double basso, const QColor& sopra, const QColor& sotto) {
    QLinearGradient g(0, alto, 0, basso);
    g.setColorAt(0, sopra);
    g.setColorAt(1, sotto);
    return g;
}

// Draws the shaded ball under the faces and the start button: radius 56 around the canvas centre.
// The 5-pixel outline reaches 64 - 56 - 2.5 = 5.5 pixels from each edge, so it is never clipped.
void Disco(QPainter& p, const QColor& chiaro, const QColor& medio, const QColor& scuro,
           const QColor& bordo) {
    const QPointF c(64, 64);
    p.setPen(Tratto(bordo, 5));
    p.setBrush(Sfumatura(c, 56, chiaro, medio, scuro));
    p.drawEllipse(c, 56, 56);
}

// Green smiling face. The mouth is one closed path: a deep lower curve out to the right, then a
// shallower curve back, leaving a white crescent between them.
void Esatto(QPainter& p) {
    const QColor scuro(0x1B, 0x5E, 0x20);
    Disco(p, QColor(0xA5, 0xD6, 0xA7), QColor(0x43, 0xA0, 0x47), QColor(0x2E, 0x7D, 0x32), scuro);
    p.setPen(Qt::NoPen);
    p.setBrush(scuro);
    p.drawEllipse(QPointF(46, 50), 7, 10);
    p.drawEllipse(QPointF(82, 50), 7, 10);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(48, 46), 2.5, 2.5);
    p.drawEllipse(QPointF(84, 46), 2.5, 2.5);
    QPainterPath bocca;
    bocca.moveTo(34, 72);
    bocca.quadTo(64, 112, 94, 72);
    bocca.quadTo(64, 84, 34, 72);
    p.setPen(Tratto(scuro, 5));
    p.setBrush(Qt::white);
    p.drawPath(bocca);
}

// Red face with a cross. Each stroke is drawn twice, 20 wide in dark red and then 13 wide in
// white, leaving a dark rim of 3.5 pixels on each side.
void Errato(QPainter& p) {
    Disco(p, QColor(0xFF, 0x8A, 0x80), QColor(0xE5, 0x39, 0x35), QColor(0xB7, 0x1C, 0x1C),
          QColor(0x8E, 0x14, 0x14));
    p.setPen(Tratto(QColor(0x8E, 0x14, 0x14), 20));
    p.drawLine(QPointF(42, 42), QPointF(86, 86));
    p.drawLine(QPointF(86, 42), QPointF(42, 86));
    p.setPen(Tratto(Qt::white, 13));
    p.drawLine(QPointF(42, 42), QPointF(86, 86));
    p.drawLine(QPointF(86, 42), QPointF(42, 86));
}

// The arrow is drawn pointing right, with its tip at (114, 64). The left arrow reuses the same
// shape under the mirror x -> 128 - x.
void Freccia(QPainter& p, bool versoSinistra) {
    if (versoSinistra) p.setTransform(QTransform(-1, 0, 0, 1, kLato, 0));
    const QPolygonF forma{{14, 46}, {64, 46}, {64, 16}, {114, 64}, {64, 112}, {64, 82}, {14, 82}};
    p.setPen(Tratto(QColor(0x0D, 0x47, 0xA1), 6));
    p.setBrush(Verticale(16, 112, QColor(0x90, 0xCA, 0xF9), QColor(0x1E, 0x88, 0xE5)));
    p.drawPolygon(forma);
    // A translucent white line along the upper shaft acts as a highlight.
    p.setPen(Tratto(QColor(255, 255, 255, 170), 5));
    p.drawLine(QPointF(22, 54), QPointF(60, 54));
}

// Circular arrow. In Qt's angles a negative sweep runs clockwise, so the arc starts at 100 degrees
// and turns 290 degrees clockwise, ending at -190 degrees.
void Ricomincia(QPainter& p) {
    const QPointF c(68, 68);
    const double r = 36;
    const double inizio = 100;
    const double ampiezza = -290;
    QPainterPath arco;
    arco.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), inizio);
    arco.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), inizio, ampiezza);
    const QColor bordo(0x4A, 0x14, 0x8C);
    const QColor colore(0xAB, 0x47, 0xBC);
    p.setBrush(Qt::NoBrush);
    // Flat caps stop each arc end exactly at its angle, so the head meets the arc flush. The dark
    // pass at 24 wide under the coloured pass at 14 wide leaves a 5-pixel border.
    p.setPen(QPen(bordo, 24, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arco);
    p.setPen(QPen(colore, 14, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arco);

    // The head follows the arc where it ends, pointing on round.
    const double fine = (inizio + ampiezza) * kPiGreco / 180;
    // Screen y grows downwards, hence the minus on the sine. At -190 degrees the point is about
    // (32.5, 61.7). The tangent (sin, cos) = (0.17, -0.98) points up, which is the clockwise
    // direction there. The normal points outward along the radius, so the head spans 22 pixels
    // each side of the arc and its tip lies 28 pixels ahead.
    const QPointF punto(c.x() + r * std::cos(fine), c.y() - r * std::sin(fine));
    const QPointF tangente(std::sin(fine), std::cos(fine));
    const QPointF normale(std::cos(fine), -std::sin(fine));
    const QPolygonF punta{punto + normale * 22, punto + tangente * 28, punto - normale * 22};
    p.setPen(Tratto(bordo, 5));
    p.setBrush(colore);
    p.drawPolygon(punta);
}

void Conferma(QPainter& p) {
    // The tick is drawn twice, dark at 28 wide and then green at 16 wide, giving a 6-pixel
    // outline.
    const QPolygonF spunta{{22, 66}, {52, 96}, {108, 34}};
    p.setBrush(Qt::NoBrush);
    p.setPen(Tratto(QColor(0x1B, 0x5E, 0x20), 28));
    p.drawPolyline(spunta);
    p.setPen(Tratto(QColor(0x66, 0xBB, 0x6A), 16));
    p.drawPolyline(spunta);
}

// Orange ball with a white play triangle. The triangle is first stroked 12 wide in dark orange,
// then stroked 6 wide and filled in white, leaving a 3-pixel dark rim.
void Avvio(QPainter& p) {
    Disco(p, QColor(0xFF, 0xE0, 0x82), QColor(0xFB, 0x8C, 0x00), QColor(0xE6, 0x51, 0x00),
          QColor(0xBF, 0x36, 0x0C));
    const QPolygonF triangolo{{50, 36}, {96, 64}, {50, 92}};
    p.setPen(Tratto(QColor(0xBF, 0x36, 0x0C), 12));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(triangolo);
    p.setPen(Tratto(Qt::white, 6));
    p.setBrush(Qt::white);
    p.drawPolygon(triangolo);
}

// Floppy disk. The body has its top-right corner cut, and a metal shutter with a dark slot sits on
// top. Below is a white label with a red band and two ruled lines.
void Dischetto(QPainter& p) {
    const QColor bordo(0x1A, 0x23, 0x7E);
    const QPolygonF corpo{{14, 14}, {100, 14}, {114, 28}, {114, 114}, {14, 114}};
    p.setPen(Tratto(bordo, 5));
    p.setBrush(Verticale(14, 114, QColor(0x79, 0x86, 0xCB), QColor(0x30, 0x3F, 0x9F)));
    p.drawPolygon(corpo);
    p.setPen(Tratto(QColor(0x54, 0x6E, 0x7A), 3));
    p.setBrush(Verticale(14, 50, QColor(0xEC, 0xEF, 0xF1), QColor(0xB0, 0xBE, 0xC5)));
    p.drawRoundedRect(QRectF(34, 14, 58, 36), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x37, 0x47, 0x4F));
    p.drawRoundedRect(QRectF(70, 20, 13, 24), 2, 2);
    p.setPen(Tratto(bordo, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(26, 62, 76, 46), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawRect(QRectF(28, 64, 72, 9));
    p.setPen(Tratto(QColor(0x90, 0xA4, 0xAE), 3));
    p.drawLine(QPointF(36, 84), QPointF(92, 84));
    p.drawLine(QPointF(36, 96), QPointF(80, 96));
}

void Matita(QPainter& p) {
    // The pencil is laid out along the x axis around the origin. The transform takes effect in
    // reverse order: scale by 1.15, rotate 135 degrees clockwise, then move to the centre. The tip
    // at x = 56 thus lands near (18.5, 109.5), the lower left, with the eraser at the upper right.
    p.translate(64, 64);
    p.rotate(135);
    p.scale(1.15, 1.15);
    const QColor bordo(0x5D, 0x40, 0x37);
    p.setPen(Tratto(bordo, 3));
    p.setBrush(QColor(0xF4, 0x8F, 0xB1));
    p.drawRoundedRect(QRectF(-56, -12, 20, 24), 6, 6);
    p.setBrush(QColor(0xB0, 0xBE, 0xC5));
    p.drawRect(QRectF(-42, -12, 12, 24));
    QLinearGradient legno(0, -12, 0, 12);
    legno.setColorAt(0, QColor(0xFF, 0xF1, 0x76));
    legno.setColorAt(0.5, QColor(0xFD, 0xD8, 0x35));
    legno.setColorAt(1, QColor(0xF9, 0xA8, 0x25));
    p.setBrush(legno);
    p.drawRect(QRectF(-30, -12, 60, 24));
    p.setBrush(QColor(0xFF, 0xCC, 0x80));
    p.drawPolygon(QPolygonF{{30, -12}, {56, 0}, {30, 12}});
    p.setBrush(QColor(0x37, 0x47, 0x4F));
    // The lead's sides follow the wooden cone. The cone narrows from half-height 12 at x = 30 to 0
    // at x = 56, so at x = 47 its half-height is 12 * 9/26, about 4.2.
    p.drawPolygon(QPolygonF{{47, -4.2}, {56, 0}, {47, 4.2}});
}

// Door opening towards the viewer. A dark frame surrounds a lit opening that shades from yellow to
// green. The leaf is a trapezoid to the left of the frame, with two panels and a knob.
void Porta(QPainter& p) {
    const QColor bordo(0x3E, 0x27, 0x23);
    p.setPen(Tratto(bordo, 4));
    p.setBrush(QColor(0x6D, 0x4C, 0x41));
    p.drawRect(QRectF(46, 8, 70, 114));
    p.setBrush(Verticale(14, 120, QColor(0xFF, 0xF5, 0x9D), QColor(0xAE, 0xD5, 0x81)));
    p.drawRect(QRectF(54, 16, 54, 106));
    // The door stands open towards us, hinged on the left of the frame.
    const QPolygonF anta{{54, 16}, {20, 6}, {20, 126}, {54, 122}};
    QLinearGradient legno(20, 0, 54, 0);
    legno.setColorAt(0, QColor(0xA1, 0x88, 0x7F));
    legno.setColorAt(1, QColor(0x79, 0x55, 0x48));
    p.setBrush(legno);
    p.drawPolygon(anta);
    p.setPen(Tratto(bordo, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{{47, 26}, {28, 21}, {28, 58}, {47, 60}});
    p.drawPolygon(QPolygonF{{47, 74}, {28, 73}, {28, 112}, {47, 110}});
    p.setPen(Tratto(QColor(0x8D, 0x6E, 0x00), 2));
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(26, 66), 5, 6);
}

void Altoparlante(QPainter& p) {
    const QColor bordo(0x26, 0x32, 0x38);
    p.setPen(Tratto(bordo, 5));
    p.setBrush(QColor(0x78, 0x90, 0x9C));
    p.drawPolygon(QPolygonF{{40, 46}, {68, 20}, {68, 108}, {40, 82}});
    p.setBrush(QColor(0x54, 0x6E, 0x7A));
    p.drawRoundedRect(QRectF(12, 44, 28, 40), 4, 4);
    const QColor onde[] = {QColor(0xFF, 0x70, 0x43), QColor(0xFF, 0xB3, 0x00),
                           QColor(0x43, 0xA0, 0x47)};
    // Three waves with radii 20, 36 and 52 around (62, 64). drawArc counts in sixteenths of a
    // degree, so each wave spans -45 to +45 degrees and opens to the right. A darker stroke 11
    // wide goes under a coloured one 6 wide.
    for (int k = 0; k < 3; ++k) {
        const double r = 20 + 16 * k;
        const QRectF cerchio(62 - r, 64 - r, 2 * r, 2 * r);
        p.setBrush(Qt::NoBrush);
        p.setPen(Tratto(onde[k].darker(150), 11));
        p.drawArc(cerchio, -45 * 16, 90 * 16);
        p.setPen(Tratto(onde[k], 6));
        p.drawArc(cerchio, -45 * 16, 90 * 16);
    }
}

// Five-pointed star with ten vertices 36 degrees apart, starting straight up (-90 degrees in
// screen coordinates). The vertices alternate between the outer radius r and an inner radius of
// 0.45r.
void Stellina(QPainter& p, QPointF c, double r, const QColor& colore) {
    QPolygonF punte;
    for (int k = 0; k < 10; ++k) {
        const double a = (-90 + 36 * k) * kPiGreco / 180;
        const double raggio = k % 2 == 0 ? r : 0.45 * r;
        punte << c + QPointF(raggio * std::cos(a), raggio * std::sin(a));
    }
    p.setPen(Tratto(colore.darker(160), 2));
    p.setBrush(colore);
    p.drawPolygon(punte);
}

// Three outlined digits at staggered heights, plus three stars of different sizes and colours.
void Decorazione(QPainter& p) {
    const QColor scuro(0x26, 0x32, 0x38);
    const QFont font = Carattere(68);
    TestoContornato(p, {26, 64}, QStringLiteral("1"), font, QColor(0xE5, 0x39, 0x35), scuro, 10);
    TestoContornato(p, {64, 84}, QStringLiteral("2"), font, QColor(0x43, 0xA0, 0x47), scuro, 10);
    TestoContornato(p, {102, 60}, QStringLiteral("3"), font, QColor(0x1E, 0x88, 0xE5), scuro, 10);
    Stellina(p, {64, 24}, 14, QColor(0xFF, 0xD6, 0x00));
    Stellina(p, {22, 114}, 8, QColor(0xAB, 0x47, 0xBC));
    Stellina(p, {108, 112}, 9, QColor(0xFF, 0x8F, 0x00));
}

// The tip sits on pixel (2, 2), the cursor's hot spot.
void Puntatore(QPainter& p) {
    // The vertices start at 2.8 so that half of the 1.6-pixel pen reaches exactly 2.0, the hot
    // spot.
    const QPolygonF freccia{{2.8, 2.8},   {2.8, 24.0},  {8.0, 19.0}, {11.8, 27.6},
                            {15.2, 26.0}, {11.4, 17.6}, {18.4, 17.6}};
    QLinearGradient g(2, 2, 18, 28);
    g.setColorAt(0, QColor(0xFF, 0xEB, 0x3B));
    g.setColorAt(0.5, QColor(0xFF, 0x98, 0x00));
    g.setColorAt(1, QColor(0xE9, 0x1E, 0x63));
    p.setPen(Tratto(QColor(0x31, 0x1B, 0x92), 1.6));
    p.setBrush(g);
    p.drawPolygon(freccia);
}

// The window icon on a 64-pixel canvas: a rounded square inset by 3 pixels with a corner radius of
// 14, carrying an outlined "10".
void Finestra(QPainter& p) {
    p.setPen(Tratto(QColor(0xBF, 0x36, 0x0C), 2.5));
    p.setBrush(Verticale(2, 62, QColor(0xFF, 0xCA, 0x28), QColor(0xFF, 0x70, 0x43)));
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 14, 14);
    TestoContornato(p, {32, 33}, QStringLiteral("10"), Carattere(36), Qt::white,
                    QColor(0x4A, 0x14, 0x8C), 6);
}

}  // namespace

// Each entry is drawn on its own square canvas and written as a PNG named after it, for example
// "avanti" becomes immagini/interfaccia/avanti.png. The loop stops at the first failure, with
// uscita.errore() already set by scriviImmagine.
bool ScriviInterfaccia(Uscita& uscita) {
    struct Voce {
        const char* nome;
        int lato;
        std::function<void(QPainter&)> disegno;
    };
    // Most pictures use the 128-pixel side; the pointer uses 32 and the window icon 64, and their
    // drawings are laid out for those sizes.
    const Voce voci[] = {
        {"esatto", kLato, Esatto},
        {"errato", kLato, Errato},
        {"avanti", kLato, [](QPainter& p) { Freccia(p, false); }},
        {"indietro", kLato, [](QPainter& p) { Freccia(p, true); }},
        {"ricomincia", kLato, Ricomincia},
        {"conferma", kLato, Conferma},
        {"avvio", kLato, Avvio},
        {"vendraso", kLato, Dischetto},
        {"esercitati", kLato, Matita},
        {"esci", kLato, Porta},
        {"ascolta", kLato, Altoparlante},
        {"decorazione", kLato, Decorazione},
        {"puntatore", 32, Puntatore},
        {"icona", 64, Finestra},
    };
    for (const Voce& v : voci) {
        const QString nome =
            QStringLiteral("immagini/interfaccia/%1.png").arg(QLatin1String(v.nome));
        if (!uscita.scriviImmagine(nome, Icona(v.lato, v.disegno))) return false;
    }
    return true;
}

}  // namespace media
