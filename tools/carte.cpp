// Card decks and symbol pictures for the values 0 to 10. Both lay their objects out
// as a ten-frame stood upright: a column of five, then a second column, so 7 is read
// at once as a full column and 2 more.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "media.h"

namespace media {

namespace {

// Cards and symbols share the 300 by 420 size.
constexpr int kLarghezza = 300;
constexpr int kAltezza = 420;
constexpr double kRaggio = 31;  // of one object
// Rows 68 pixels apart leave room for objects of radius 31, which are 62 across.
constexpr double kPasso = 68;   // between rows

// Indices 0 to 4 fill the left column and 5 to 9 the right, top to bottom, at y = 210 + (i % 5 -
// 2) * 68, which gives rows at 74, 142, 210, 278 and 346. For i = 7 the point is in the right
// column at y 210.
QPointF Posto(int i, double xSinistra, double xDestra) {
    const double x = i < 5 ? xSinistra : xDestra;
    const double y = kAltezza / 2.0 + (i % 5 - 2) * kPasso;
    return {x, y};
}

// A soft white highlight at alpha 150 on a rotated ellipse; save() and restore() keep the rotation
// local.
void Lucentezza(QPainter& p, QPointF centro, double larghezza, double altezza, double angolo) {
    p.save();
    p.translate(centro);
    p.rotate(angolo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(0, 0), larghezza / 2, altezza / 2);
    p.restore();
}

void Mela(QPainter& p, QPointF c, double r) {
    QPainterPath corpo;
    // The outline is built in units of r around the origin, then scaled by r and moved to c, so
    // one path serves any size.
    corpo.moveTo(0, -0.62);
    corpo.cubicTo(0.35, -0.95, 1.05, -0.85, 0.98, -0.15);
    corpo.cubicTo(0.95, 0.55, 0.55, 0.98, 0.28, 0.95);
    corpo.cubicTo(0.15, 0.93, 0.08, 0.86, 0, 0.86);
    corpo.cubicTo(-0.08, 0.86, -0.15, 0.93, -0.28, 0.95);
    corpo.cubicTo(-0.55, 0.98, -0.95, 0.55, -0.98, -0.15);
    corpo.cubicTo(-1.05, -0.85, -0.35, -0.95, 0, -0.62);
    corpo = QTransform::fromTranslate(c.x(), c.y()).scale(r, r).map(corpo);

    p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 0.12 * r, Qt::SolidLine, Qt::RoundCap));
    // The stem is drawn before the body so that the body covers its base.
    p.drawLine(c + QPointF(0, -0.55 * r), c + QPointF(0.1 * r, -1.0 * r));

    p.setPen(QPen(QColor(0x8E, 0x14, 0x14), 2));
    p.setBrush(Sfumatura(c, r, QColor(0xFF, 0x8A, 0x7A), QColor(0xE5, 0x39, 0x35),
                         QColor(0xB7, 0x1C, 0x1C)));
    p.drawPath(corpo);

    p.save();
    p.translate(c + QPointF(0.36 * r, -0.8 * r));
    p.rotate(-25);
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 1.5));
    p.setBrush(QColor(0x66, 0xBB, 0x6A));
    p.drawEllipse(QPointF(0, 0), 0.3 * r, 0.14 * r);
    p.restore();

    Lucentezza(p, c + QPointF(-0.45 * r, -0.3 * r), 0.3 * r, 0.18 * r, -50);
}

void Stella(QPainter& p, QPointF c, double r) {
    const double esterno = 1.1 * r;
    const double interno = 0.5 * esterno;
    QPolygonF punte;
    // Ten points alternate between the outer radius and half of it, 36 degrees apart and starting
    // straight up, which gives five tips; the whole star is shifted down by 0.1 r.
    for (int k = 0; k < 10; ++k) {
        const double a = (-90 + 36 * k) * 3.14159265358979323846 / 180;
        const double raggio = k % 2 == 0 ? esterno : interno;
        punte << c + QPointF(raggio * std::cos(a), raggio * std::sin(a) + 0.1 * r);
    }
    p.setPen(QPen(QColor(0x0D, 0x47, 0xA1), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Sfumatura(c, r, QColor(0x90, 0xCA, 0xF9), QColor(0x1E, 0x88, 0xE5),
                         QColor(0x15, 0x65, 0xC0)));
    p.drawPolygon(punte);
    Lucentezza(p, c + QPointF(-0.22 * r, -0.12 * r), 0.22 * r, 0.14 * r, -40);
}

void Fiore(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(0xAD, 0x14, 0x57), 2));
    // Five petals 72 degrees apart, each drawn in a frame rotated about c, so one ellipse and one
    // gradient serve every petal.
    for (int k = 0; k < 5; ++k) {
        p.save();
        p.translate(c);
        p.rotate(-90 + 72 * k);
        QRadialGradient g(QPointF(0.3 * r, 0), 0.6 * r);
        g.setColorAt(0, QColor(0xF8, 0xBB, 0xD0));
        g.setColorAt(1, QColor(0xEC, 0x40, 0x7A));
        p.setBrush(g);
        p.drawEllipse(QPointF(0.52 * r, 0), 0.46 * r, 0.34 * r);
        p.restore();
    }
    p.setPen(QPen(QColor(0xF5, 0x7F, 0x17), 2));
    p.setBrush(QColor(0xFF, 0xEB, 0x3B));
    p.drawEllipse(c, 0.36 * r, 0.36 * r);
    Lucentezza(p, c + QPointF(-0.12 * r, -0.12 * r), 0.16 * r, 0.1 * r, -40);
}

// lettera starts the file name, the three colours dress the card and its numeral, and oggetto
// draws one object at a given centre and radius.
struct Mazzo {
    const char* lettera;
    QColor cornice;
    QColor fondo;
    QColor cifra;
    void (*oggetto)(QPainter&, QPointF, double);
};

QImage Carta(const Mazzo& m, int valore) {
    // The frame colour goes to NuovaImmagine(), and a sheet in the background colour is laid 12
    // pixels inside the edge.
    QImage immagine = NuovaImmagine(kLarghezza, kAltezza, m.cornice);
    QPainter p(&immagine);
    Antialias(p);
    const QRectF foglio(12, 12, kLarghezza - 24, kAltezza - 24);
    p.setPen(QPen(m.cornice.lighter(150), 3));
    p.setBrush(m.fondo);
    p.drawRoundedRect(foglio, 22, 22);

    const QFont font = Carattere(40);
    const QString cifra = QString::number(valore);
    // The value is shown in the top-left and bottom-right corners, 42 pixels in from each edge.
    TestoContornato(p, {42, 42}, cifra, font, m.cifra, Qt::white, 0);
    TestoContornato(p, {kLarghezza - 42, kAltezza - 42}, cifra, font, m.cifra, Qt::white, 0);

    // Objects are placed in columns at x 96 and 204, and value 0 draws none.
    for (int i = 0; i < valore; ++i) m.oggetto(p, Posto(i, 96, kLarghezza - 96), kRaggio);
    return immagine;
}

QImage Simbolo(int valore) {
    QImage immagine = NuovaImmagine(kLarghezza, kAltezza, Qt::white);
    QPainter p(&immagine);
    Antialias(p);
    const QRectF tavola(40, 30, 220, 360);
    p.setPen(QPen(QColor(0xA1, 0x88, 0x7F), 4));
    p.setBrush(QColor(0xFF, 0xF3, 0xD6));
    p.drawRoundedRect(tavola, 18, 18);

    // Cells are 92 by 60, centred on the Posto points. Columns at 100 and 200 span 54 to 146 and
    // 154 to 246, and rows 68 apart leave 8-pixel gaps between cells.
    const double xSinistra = 54 + 46;
    const double xDestra = 154 + 46;
    p.setPen(QPen(QColor(0xBC, 0xAA, 0xA4), 2));
    p.setBrush(Qt::white);
    // All ten cells are drawn for every value, so the empty cells show how far the value is from
    // ten.
    for (int i = 0; i < 10; ++i) {
        const QPointF c = Posto(i, xSinistra, xDestra);
        p.drawRoundedRect(QRectF(c.x() - 46, c.y() - 30, 92, 60), 10, 10);
    }
    // The first five red, the next five blue: 5 and a few more is seen, not counted.
    for (int i = 0; i < valore; ++i) {
        const QPointF c = Posto(i, xSinistra, xDestra);
        const double r = 27;
        if (i < 5) {
            p.setPen(QPen(QColor(0x8E, 0x14, 0x14), 2));
            p.setBrush(Sfumatura(c, r, QColor(0xFF, 0x8A, 0x80), QColor(0xE5, 0x39, 0x35),
                                 QColor(0xB7, 0x1C, 0x1C)));
        } else {
            p.setPen(QPen(QColor(0x0D, 0x3C, 0x8C), 2));
            p.setBrush(Sfumatura(c, r, QColor(0x82, 0xB1, 0xFF), QColor(0x1E, 0x88, 0xE5),
                                 QColor(0x0D, 0x47, 0xA1)));
        }
        p.drawEllipse(c, r, r);
        Lucentezza(p, c + QPointF(-0.4 * r, -0.4 * r), 0.35 * r, 0.22 * r, -45);
    }
    return immagine;
}

}  // namespace

// Writes 11 cards per deck and stops at the first failed write; the return value tells whether
// every card was written.
bool ScriviCarte(Uscita& uscita) {
    const Mazzo mazzi[] = {
        {"a", QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xFB, 0xF2), QColor(0xC6, 0x28, 0x28), Mela},
        {"b", QColor(0x1E, 0x88, 0xE5), QColor(0xF3, 0xF8, 0xFF), QColor(0x15, 0x65, 0xC0), Stella},
        {"C", QColor(0x43, 0xA0, 0x47), QColor(0xF4, 0xFB, 0xEF), QColor(0x2E, 0x7D, 0x32), Fiore},
    };
    for (const Mazzo& m : mazzi) {
        for (int valore = 0; valore <= 10; ++valore) {
            const QString nome = QStringLiteral("immagini/carte10/%1%2.jpg")
                                     .arg(QLatin1String(m.lettera))
                                     .arg(valore);
            if (!uscita.scriviImmagine(nome, Carta(m, valore))) return false;
        }
    }
    return true;
}

// Writes the 11 symbols and stops at the first failed write, the same way ScriviCarte() does.
bool ScriviSimboli(Uscita& uscita) {
    for (int valore = 0; valore <= 10; ++valore) {
        if (!uscita.scriviImmagine(QStringLiteral("immagini/simboli/%1.jpg").arg(valore),
                                   Simbolo(valore)))
            return false;
    }
    return true;
}

}  // namespace media
