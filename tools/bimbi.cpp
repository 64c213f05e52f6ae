// Seven children, each holding a white sign before them: the program writes the
// number to place over the middle of the sign.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "media.h"

namespace media {

namespace {

// Every child picture is 240 by 336 pixels, the size test_media.cpp expects for these files.
constexpr int kLarghezzaBimbo = 240;
constexpr int kAltezzaBimbo = 336;
// Head centre and radius; the hair, cap and ears are placed relative to these.
const QPointF kTesta(120, 78);
constexpr double kRaggioTesta = 46;

// One hair style per child. CapelliDietro() draws the parts behind the head and CapelliDavanti()
// the parts over it.
enum class Capelli { Corti, Codini, Ricci, Lunghi, Berretto, Coda, Chignon };

// numero gives the file name. accessorio colours the bows, the cap and the hair tie, and only
// Codini, Berretto, Coda and Chignon read it. gonna chooses a skirt over trousers, and righe adds
// stripes to the top.
struct Bimbo {
    int numero;
    Capelli capelli;
    QColor pelle, chioma, maglia, sotto, scarpe, cartello, accessorio;
    bool gonna;
    bool righe;
};

// The outline is the fill colour made 1.6 times darker by QColor::darker(160), with round caps and
// joins.
QPen Contorno(const QColor& c, double spessore = 2.5) {
    return QPen(c.darker(160), spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills and outlines in one colour, and leaves that pen and brush set for whatever is drawn next.
void Riempi(QPainter& p, const QPainterPath& forma, const QColor& c) {
    p.setPen(Contorno(c));
    p.setBrush(c);
    p.drawPath(forma);
}

QPainterPath Cerchio(QPointF c, double rx, double ry) {
    QPainterPath f;
    f.addEllipse(c, rx, ry);
    return f;
}

// The hair over the top of the head, down to a wavy fringe above the eyes.
QPainterPath Calotta(double frangia) {
    // The shape reaches down to y 100 at the sides (x 56 to 80 and 160 to 184) and up to the
    // fringe between them, so hair covers the temples but leaves the face open.
    QPainterPath sopra;
    sopra.moveTo(56, 100);
    sopra.lineTo(80, 100);
    sopra.lineTo(82, frangia + 8);
    sopra.quadTo(92, frangia - 8, 104, frangia + 2);
    sopra.quadTo(116, frangia - 10, 128, frangia);
    sopra.quadTo(142, frangia - 10, 158, frangia + 8);
    sopra.lineTo(160, 100);
    sopra.lineTo(184, 100);
    sopra.lineTo(184, 0);
    sopra.lineTo(56, 0);
    sopra.closeSubpath();
    // Clipping to an ellipse 5 and 4 pixels larger than the head and raised by 4 makes the hair
    // follow the head's outline; a smaller frangia lifts the fringe.
    return Cerchio(kTesta + QPointF(0, -4), kRaggioTesta + 5, kRaggioTesta + 4).intersected(sopra);
}

// Runs before the body and head are painted, so these cover most of what it draws and only the
// hair behind the head shows.
void CapelliDietro(QPainter& p, const Bimbo& b) {
    switch (b.capelli) {
        case Capelli::Ricci:
            Riempi(p, Cerchio(kTesta + QPointF(0, -10), 58, 54), b.chioma);
            break;
        case Capelli::Lunghi: {
            QPainterPath f;
            f.addRoundedRect(QRectF(66, 34, 108, 130), 44, 44);
            Riempi(p, f, b.chioma);
            break;
        }
        case Capelli::Codini:
            Riempi(p, Cerchio({62, 96}, 17, 25), b.chioma);
            Riempi(p, Cerchio({178, 96}, 17, 25), b.chioma);
            break;
        case Capelli::Coda: {
            // The tail is drawn in a frame rotated 25 degrees about (176, 74); save() and
            // restore() keep the rotation from affecting later drawing.
            p.save();
            p.translate(176, 74);
            p.rotate(25);
            Riempi(p, Cerchio({0, 22}, 16, 36), b.chioma);
            p.restore();
            break;
        }
        case Capelli::Chignon:
            Riempi(p, Cerchio({120, 30}, 20, 18), b.chioma);
            break;
        // Short hair and the cap have nothing behind the head.
        case Capelli::Corti:
        case Capelli::Berretto:
            break;
    }
}

// A bow made of two triangles meeting at c, each reaching 14 pixels out and 18 high, with a round
// knot over the join.
void Fiocco(QPainter& p, QPointF c, const QColor& colore) {
    QPainterPath f;
    f.moveTo(c);
    f.lineTo(c + QPointF(-14, -9));
    f.lineTo(c + QPointF(-14, 9));
    f.closeSubpath();
    f.moveTo(c);
    f.lineTo(c + QPointF(14, -9));
    f.lineTo(c + QPointF(14, 9));
    f.closeSubpath();
    Riempi(p, f, colore);
    Riempi(p, Cerchio(c, 4.5, 4.5), colore);
}

void CapelliDavanti(QPainter& p, const Bimbo& b) {
    switch (b.capelli) {
        case Capelli::Ricci: {
            p.setPen(Contorno(b.chioma));
            p.setBrush(b.chioma);
            // Seven curls along an arc from x 84 to 156. y is 58 at both ends and rises to 48 at k
            // = 3, where the sine is 1.
            for (int k = 0; k <= 6; ++k) {
                const double x = 84 + 12 * k;
                const double y = 58 - 10 * std::sin(3.14159265358979323846 * k / 6);
                p.drawEllipse(QPointF(x, y), 11, 11);
            }
            break;
        }
        case Capelli::Berretto: {
            // The hair goes down first so that the cap's crown covers its top.
            Riempi(p, Calotta(58), b.chioma);
            QPainterPath sopra;
            // The crown is the enlarged head ellipse cut off at y 64; a visor reaching right to x
            // 182 and a button on top follow.
            sopra.addRect(QRectF(50, 0, 140, 64));
            Riempi(p,
                   Cerchio(kTesta + QPointF(0, -4), kRaggioTesta + 4, kRaggioTesta + 4)
                       .intersected(sopra),
                   b.accessorio);
            QPainterPath visiera;
            visiera.moveTo(118, 60);
            visiera.quadTo(150, 52, 182, 62);
            visiera.quadTo(150, 72, 118, 64);
            visiera.closeSubpath();
            Riempi(p, visiera, b.accessorio.darker(120));
            Riempi(p, Cerchio({120, 27}, 5, 4), b.accessorio.darker(120));
            break;
        }
        default:
            // Long hair puts the fringe 4 pixels lower, at 62 instead of 58.
            Riempi(p, Calotta(b.capelli == Capelli::Lunghi ? 62 : 58), b.chioma);
            break;
    }
    // Bows and the hair tie come after the hair so that they lie over it.
    if (b.capelli == Capelli::Codini) {
        Fiocco(p, {70, 70}, b.accessorio);
        Fiocco(p, {170, 70}, b.accessorio);
    } else if (b.capelli == Capelli::Coda) {
        Riempi(p, Cerchio({168, 62}, 7, 9), b.accessorio);
    } else if (b.capelli == Capelli::Chignon) {
        Fiocco(p, {120, 46}, b.accessorio);
    }
}

// Eyes each with a white glint, translucent pink cheeks at alpha 90, and a mouth closed by two
// curves, all at fixed places in the 240-wide frame.
void Viso(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3E, 0x27, 0x23));
    for (double x : {103.0, 137.0}) p.drawEllipse(QPointF(x, 82), 5, 7);
    p.setBrush(Qt::white);
    for (double x : {105.0, 139.0}) p.drawEllipse(QPointF(x, 79), 1.8, 1.8);
    p.setBrush(QColor(255, 105, 120, 90));
    for (double x : {92.0, 148.0}) p.drawEllipse(QPointF(x, 97), 8, 5);

    QPainterPath bocca;
    bocca.moveTo(106, 98);
    bocca.quadTo(120, 116, 134, 98);
    bocca.quadTo(120, 104, 106, 98);
    p.setPen(QPen(QColor(0x8D, 0x2A, 0x2A), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xD3, 0x4F, 0x4F));
    p.drawPath(bocca);
}

// Drawing order is stacking order: back hair, legs with skirt or trousers, shoes, body and
// stripes, arms, neck, ears, head, front hair, face, then the sign over the body and the hands on
// its edges.
QImage Disegna(const Bimbo& b) {
    QImage immagine = NuovaImmagine(kLarghezzaBimbo, kAltezzaBimbo);
    QPainter p(&immagine);
    Antialias(p);

    CapelliDietro(p, b);

    // Legs and shoes.
    if (b.gonna) {
        QPainterPath gambe;
        gambe.addRoundedRect(QRectF(97, 250, 16, 64), 6, 6);
        gambe.addRoundedRect(QRectF(127, 250, 16, 64), 6, 6);
        Riempi(p, gambe, b.pelle);
        QPainterPath gonna;
        gonna.moveTo(86, 230);
        gonna.lineTo(154, 230);
        gonna.lineTo(170, 284);
        gonna.quadTo(120, 292, 70, 284);
        gonna.closeSubpath();
        Riempi(p, gonna, b.sotto);
    } else {
        QPainterPath pantaloni;
        pantaloni.addRoundedRect(QRectF(91, 236, 27, 80), 8, 8);
        pantaloni.addRoundedRect(QRectF(122, 236, 27, 80), 8, 8);
        Riempi(p, pantaloni, b.sotto);
    }
    Riempi(p, Cerchio({100, 320}, 19, 9), b.scarpe);
    Riempi(p, Cerchio({140, 320}, 19, 9), b.scarpe);

    // Body, with its arms reaching to the sides of the sign.
    QPainterPath busto;
    busto.addRoundedRect(QRectF(78, 126, 84, 130), 24, 24);
    Riempi(p, busto, b.maglia);
    if (b.righe) {
        p.save();
        // Stripes are clipped to the body shape. Lines from y 138 to 250, one every 16 pixels,
        // give 8 stripes.
        p.setClipPath(busto);
        p.setPen(QPen(b.maglia.lighter(140), 7));
        for (double y = 138; y < 256; y += 16) p.drawLine(QPointF(70, y), QPointF(170, y));
        p.restore();
    }
    // Each arm is stroked twice, first 24 wide in a darker shade and then 19 wide in the top's
    // colour, which leaves a 2.5-pixel outline on each side.
    for (double lato : {-1.0, 1.0}) {
        QPainterPath braccio;
        braccio.moveTo(120 + lato * 34, 146);
        braccio.quadTo(120 + lato * 76, 160, 120 + lato * 76, 200);
        p.setPen(QPen(b.maglia.darker(160), 24, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(braccio);
        p.setPen(QPen(b.maglia, 19, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(braccio);
    }

    // Neck, ears, head, hair and face.
    QPainterPath collo;
    collo.addRect(QRectF(110, 110, 20, 22));
    Riempi(p, collo, b.pelle);
    Riempi(p, Cerchio({74, 84}, 9, 11), b.pelle);
    Riempi(p, Cerchio({166, 84}, 9, 11), b.pelle);
    Riempi(p, Cerchio(kTesta, kRaggioTesta, kRaggioTesta), b.pelle);
    CapelliDavanti(p, b);
    Viso(p);

    // The sign and the hands that hold it.
    p.setPen(QPen(b.cartello, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(40, 140, 160, 122), 14, 14);
    Riempi(p, Cerchio({44, 204}, 12, 12), b.pelle);
    Riempi(p, Cerchio({196, 204}, 12, 12), b.pelle);
    return immagine;
}

}  // namespace

bool ScriviBimbi(Uscita& uscita) {
    // One entry per child, numbered 3 to 9, in the field order of Bimbo. The empty accessory
    // colours belong to styles that never read accessorio.
    const Bimbo bimbi[] = {
        {3,
         Capelli::Corti,
         QColor(0xF9, 0xD5, 0xB5),
         QColor(0x6D, 0x4C, 0x41),
         QColor(0x42, 0xA5, 0xF5),
         QColor(0x39, 0x49, 0xAB),
         QColor(0xE5, 0x39, 0x35),
         QColor(0xE5, 0x39, 0x35),
         {},
         false,
         false},
        {4, Capelli::Codini, QColor(0xE0, 0xAC, 0x69), QColor(0x3E, 0x27, 0x23),
         QColor(0xFF, 0xCA, 0x28), QColor(0xEC, 0x40, 0x7A), QColor(0x8E, 0x24, 0xAA),
         QColor(0x1E, 0x88, 0xE5), QColor(0xF0, 0x62, 0x92), true, false},
        {5,
         Capelli::Ricci,
         QColor(0x8D, 0x55, 0x24),
         QColor(0x2B, 0x1B, 0x17),
         QColor(0x66, 0xBB, 0x6A),
         QColor(0x8D, 0x6E, 0x63),
         QColor(0x1E, 0x88, 0xE5),
         QColor(0xFB, 0x8C, 0x00),
         {},
         false,
         true},
        {6,
         Capelli::Lunghi,
         QColor(0xFF, 0xE0, 0xC4),
         QColor(0xF9, 0xA8, 0x25),
         QColor(0xAB, 0x47, 0xBC),
         QColor(0x26, 0xA6, 0x9A),
         QColor(0xE5, 0x39, 0x35),
         QColor(0x43, 0xA0, 0x47),
         {},
         true,
         false},
        {7, Capelli::Berretto, QColor(0xC6, 0x86, 0x42), QColor(0x4E, 0x34, 0x2E),
         QColor(0xFF, 0xA7, 0x26), QColor(0x1E, 0x88, 0xE5), QColor(0x5D, 0x40, 0x37),
         QColor(0x8E, 0x24, 0xAA), QColor(0xE5, 0x39, 0x35), false, false},
        {8, Capelli::Coda, QColor(0xF1, 0xC2, 0x7D), QColor(0xD8, 0x43, 0x15),
         QColor(0x26, 0xC6, 0xDA), QColor(0xFD, 0xD8, 0x35), QColor(0x43, 0xA0, 0x47),
         QColor(0xD8, 0x1B, 0x60), QColor(0x43, 0xA0, 0x47), true, true},
        {9, Capelli::Chignon, QColor(0xA0, 0x52, 0x2D), QColor(0x1B, 0x1B, 0x1B),
         QColor(0xEF, 0x53, 0x50), QColor(0x5C, 0x6B, 0xC0), QColor(0xFF, 0xB3, 0x00),
         QColor(0x00, 0x89, 0x7B), QColor(0xFF, 0xD6, 0x00), true, false},
    };
    for (const Bimbo& b : bimbi) {
        QString errore;
        const QByteArray dati = CodificaGif(Disegna(b), &errore);
        const QString nome = QStringLiteral("immagini/bimbi/%1.gif").arg(b.numero);
        // An empty result from CodificaGif() counts as failure, and the error text it filled in is
        // passed on.
        if (dati.isEmpty())
            return uscita.fallisci(QStringLiteral("cannot encode %1: %2").arg(nome, errore));
        // Stops at the first failed write, so the remaining children are not written.
        if (!uscita.scrivi(nome, dati)) return false;
    }
    return true;
}

}  // namespace media
