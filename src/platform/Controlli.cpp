#include "platform/Controlli.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCache>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QSemaphore>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/DoppioClic.h"
#include "platform/FiltroTasti.h"
#include "platform/Servizi.h"

namespace controlli {

namespace {

const char* const kColore = "coloreVB";
const char* const kPercorso = "percorsoImmagine";
const char* const kSoloFuoco = "soloPerIlFuoco";

QColor Leggibile(const QColor& faccia, double soglia);

// Whether the button's face was given a colour: its own, or one its parent gives the
// buttons on it. Only such faces are painted flat; the others keep the style's look.
bool ColoreDato(const QWidget* w) {
    if (w->property(kColore).isValid()) return true;
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->palette().isBrushSet(QPalette::Active, QPalette::Button)) return true;
    return false;
}

// The widget style shades a button face with a gradient of its own colours; a
// button given a colour is painted flat in it, as the bars are. A disabled caption
// keeps 3.5:1 against what it is written on, whatever palette its control has.
class StileTinteUnite : public QProxyStyle {
  public:
    StileTinteUnite() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* o, QPainter* p,
                       const QWidget* w) const override {
        if (elemento != PE_PanelButtonCommand || !qobject_cast<const QAbstractButton*>(w) ||
            !ColoreDato(w)) {
            QProxyStyle::drawPrimitive(elemento, o, p, w);
            return;
        }
        const QColor faccia = o->palette.color(QPalette::Button);
        p->save();
        p->fillRect(o->rect, faccia);
        // The edge darkens when pressed; the face keeps its colour.
        const bool premuto = o->state & (State_Sunken | State_On);
        p->setPen(QPen(faccia.darker(premuto ? 220 : 150), premuto ? 2 : 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(o->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        p->restore();
    }

    // Every menu bar asks for its extension button's icon, drawn afresh each time; asked
    // without a style option, an icon is the same every time (the screens run left to right).
    QIcon standardIcon(StandardPixmap icona, const QStyleOption* o,
                       const QWidget* w) const override {
        if (o) return QProxyStyle::standardIcon(icona, o, w);
        auto it = icone_.constFind(icona);
        if (it == icone_.constEnd())
            it = icone_.insert(icona, QProxyStyle::standardIcon(icona, o, w));
        return *it;
    }

    void drawItemText(QPainter* p, const QRect& r, int allinea, const QPalette& pal, bool abilitato,
                      const QString& testo, QPalette::ColorRole ruolo) const override {
        const QPalette::ColorRole fondo = ruolo == QPalette::ButtonText ? QPalette::Button
                                          : ruolo == QPalette::Text     ? QPalette::Base
                                                                        : QPalette::Window;
        if (abilitato || ruolo == QPalette::NoRole ||
            Contrasto(pal.color(ruolo), pal.color(fondo)) >= 3.5) {
            QProxyStyle::drawItemText(p, r, allinea, pal, abilitato, testo, ruolo);
            return;
        }
        QPalette leggibile = pal;
        leggibile.setColor(pal.currentColorGroup(), ruolo, Leggibile(pal.color(fondo), 3.5));
        QProxyStyle::drawItemText(p, r, allinea, leggibile, abilitato, testo, ruolo);
    }

  private:
    mutable QHash<int, QIcon> icone_;
};

double Luminanza(const QColor& c) {
    auto lineare = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

QColor Miscela(const QColor& da, const QColor& a, double t) {
    return QColor::fromRgbF(static_cast<float>(da.redF() + (a.redF() - da.redF()) * t),
                            static_cast<float>(da.greenF() + (a.greenF() - da.greenF()) * t),
                            static_cast<float>(da.blueF() + (a.blueF() - da.blueF()) * t));
}

QColor Leggibile(const QColor& faccia, double soglia) {
    const QColor nero(Qt::black);
    const QColor bianco(Qt::white);
    const QColor verso = Contrasto(faccia, nero) >= Contrasto(faccia, bianco) ? nero : bianco;
    for (double t = 0.45; t < 1.0; t += 0.05) {
        const QColor c = Miscela(faccia, verso, t);
        if (Contrasto(c, faccia) >= soglia) return c;
    }
    return verso;
}

// A ring just inside the edge of the control that holds the keyboard focus, so a
// child on the keyboard sees where Enter goes: black or white, whichever stands out
// more from the control's face, and a gap of that face on each side of it. It grows
// with the window as the screens do: 2 pixels at 800x600.
class MarcaFuoco : public QWidget {
  public:
    explicit MarcaFuoco(QWidget* controllo) : QWidget(controllo) {
        setObjectName(QStringLiteral("marcaFuoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void segui(QWidget* controllo) {
        if (parentWidget() != controllo) setParent(controllo);
        // Larger than any control, and clipped to it: nothing to follow when the
        // control changes size.
        setGeometry(0, 0, 1 << 14, 1 << 14);
        // Over the control's own children too: the page of a text box.
        raise();
        show();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QWidget* c = parentWidget();
        const QColor faccia = c->palette().color(FacciaDi(c));
        const QColor nero(Qt::black);
        const QColor bianco(Qt::white);
        const QColor colore = Contrasto(faccia, nero) >= Contrasto(faccia, bianco) ? nero : bianco;
        const QWidget* f = window();
        const double scala = std::min(f->width() / 800.0, f->height() / 600.0);
        const int spessore = std::max(2, static_cast<int>(std::lround(2 * scala)));
        const int margine = std::max(2, spessore / 2 + 1);
        const QRect r = c->rect().adjusted(margine, margine, -margine, -margine);
        if (r.width() <= 2 * spessore || r.height() <= 2 * spessore) return;
        QPainter p(this);
        p.fillRect(QRect(r.left(), r.top(), r.width(), spessore), colore);
        p.fillRect(QRect(r.left(), r.bottom() - spessore + 1, r.width(), spessore), colore);
        p.fillRect(QRect(r.left(), r.top(), spessore, r.height()), colore);
        p.fillRect(QRect(r.right() - spessore + 1, r.top(), spessore, r.height()), colore);
    }

  private:
    static QPalette::ColorRole FacciaDi(const QWidget* c) {
        if (qobject_cast<const QAbstractButton*>(c)) return QPalette::Button;
        if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractScrollArea*>(c))
            return QPalette::Base;
        return c->backgroundRole();
    }
};

void SegnaFuoco(QWidget* ora) {
    static QPointer<MarcaFuoco> marca;
    if (!ora || ora->isWindow() || ora->focusPolicy() == Qt::NoFocus ||
        ora->property(kSoloFuoco).toBool()) {
        if (marca) marca->hide();
        return;
    }
    if (!marca) marca = new MarcaFuoco(ora);
    marca->segui(ora);
}

// Reloads a picture at its control's new size.
class RicaricaAlRidimensionamento : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            auto* l = static_cast<QLabel*>(o);
            const QString percorso = l->property(kPercorso).toString();
            if (!percorso.isEmpty() && l->pixmap().size() != l->size())
                l->setPixmap(Immagine(percorso, l->size()));
        }
        return false;
    }
};

QObject* Ricarica() {
    static QPointer<RicaricaAlRidimensionamento> filtro;
    if (!filtro) {
        filtro = new RicaricaAlRidimensionamento;
        filtro->setParent(QCoreApplication::instance());
    }
    return filtro;
}

}  // namespace

QColor ColoreVB(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

uint32_t ComeVB(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

double Contrasto(const QColor& a, const QColor& b) {
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double PuntiCheEntrano(const QString& famiglia, bool grassetto, const QString& testo, double punti,
                       double larghezza) {
    // Measured large, where hinting no longer rounds the advances.
    constexpr int kPixel = 400;
    QFont f(famiglia);
    f.setBold(grassetto);
    f.setPixelSize(kPixel);
    const double largo = QFontMetricsF(f).horizontalAdvance(testo);
    if (largo <= 0) return punti;
    // A point is 20 twips; a quarter-point step below what just fits.
    const double entra = larghezza * kPixel / (largo * 20.0);
    return std::min(punti, std::floor(entra * 4.0) / 4.0);
}

void ImpostaSfondo(QWidget* w, uint32_t bgr) {
    QPalette p = w->palette();
    const QColor c = ColoreVB(bgr);
    // Only the control's own surface: a screen's colour must not leak into the
    // buttons and boxes on it.
    QPalette::ColorRole ruolo = QPalette::Window;
    const bool bottone = qobject_cast<QAbstractButton*>(w);
    if (bottone) ruolo = QPalette::Button;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w))
        ruolo = QPalette::Base;
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Window, c);
        p.setColor(gruppo, ruolo, c);
    }
    if (bottone) p.setColor(QPalette::Disabled, QPalette::ButtonText, Leggibile(c, 3.5));
    // A disabled box keeps what was typed in it readable.
    if (ruolo == QPalette::Base) p.setColor(QPalette::Disabled, QPalette::Text, Leggibile(c, 4.5));
    w->setPalette(p);
    // A control given a colour is opaque, even one made see-through (a label): else
    // what was drawn before stays behind it.
    w->setAttribute(Qt::WA_TranslucentBackground, false);
    w->setAttribute(Qt::WA_NoSystemBackground, false);
    w->setAutoFillBackground(true);
    w->setProperty(kColore, static_cast<unsigned>(bgr));
}

uint32_t Sfondo(const QWidget* w) {
    const QVariant v = w->property(kColore);
    if (v.isValid()) return v.toUInt();
    return ComeVB(w->palette().color(QPalette::Window));
}

namespace {

// Enough for the pictures of one card screen at full-screen size; emptied with the
// application, before the pixmaps' platform goes.
QCache<QString, QPixmap>& Figure() {
    static QCache<QString, QPixmap> cache(3 * 1024);  // kilobytes
    static const bool svuotaAllaFine = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(svuotaAllaFine);
    return cache;
}

QString Chiave(const QString& percorso, const QSize& lato) {
    return percorso + QLatin1Char('|') + QString::number(lato.width()) + QLatin1Char('x') +
           QString::number(lato.height());
}

bool Misurato(const QSize& lato) {
    return lato.isValid() && !lato.isEmpty();
}

// The interface's small pictures (the faces of right and wrong, the arrows) are on
// every exercise, each time at the size of that screen's own layout: decoded once,
// kept whole, and only smoothed to each size. Up to four: those of one screen.
constexpr int kLatoPiccola = 128;
struct Sorgenti {
    QMutex chiave;
    QCache<QString, QImage> immagini{4};
};
Sorgenti& Piccole() {
    static Sorgenti s;
    return s;
}

QImage PiccolaConservata(const QString& percorso) {
    const QMutexLocker chiuso(&Piccole().chiave);
    const QImage* i = Piccole().immagini.object(percorso);
    return i ? *i : QImage();
}

// A small picture read whole and kept; null, and nothing read, for a larger one (its
// header is read, which loads the reader of its format).
QImage LeggiPiccola(QImageReader& lettore, const QString& percorso) {
    const QSize sorgente = lettore.size();
    if (!sorgente.isValid() || sorgente.width() > kLatoPiccola || sorgente.height() > kLatoPiccola)
        return {};
    QImage intera = lettore.read();
    if (!intera.isNull()) {
        const QMutexLocker chiuso(&Piccole().chiave);
        Piccole().immagini.insert(percorso, new QImage(intera));
    }
    return intera;
}

std::atomic<int> g_letture{0};

QImage Leggi(const QString& percorso, const QByteArray& formato, const QSize& lato) {
    ++g_letture;
    QImageReader lettore(percorso, formato);
    lettore.setAutoDetectImageFormat(formato.isEmpty());
    if (!Misurato(lato)) return lettore.read();
    if (QImage piccola = LeggiPiccola(lettore, percorso); !piccola.isNull()) return piccola;
    // Above five eighths of its size, the JPEG reader's own scaling (in eighths) costs
    // more than reading it whole and smoothing it down.
    const QByteArray letto = lettore.format();
    const QSize intera = letto == "jpeg" || letto == "jpg" ? lettore.size() : QSize();
    if (intera.isValid() &&
        (lato.width() * 8 > intera.width() * 5 || lato.height() * 8 > intera.height() * 5))
        return lettore.read();
    lettore.setScaledSize(lato);
    return lettore.read();
}

// Reads no widget state: safe on any thread. The pixels of a picture at a size do not
// depend on what was decoded before it.
QImage Decodifica(const QString& percorso, const QSize& lato) {
    // Told the format by the name, the reader neither loads every image plugin to ask
    // which reads the file (the first screen would wait for the JPEG library) nor
    // probes the file with each; a file whose name lies is read again by its content.
    const QFileInfo file(percorso);
    if (!file.isFile()) return {};
    const QImage intera = PiccolaConservata(percorso);
    if (!intera.isNull())
        return !Misurato(lato) || intera.size() == lato
                   ? intera
                   : intera.scaled(lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage immagine = Leggi(percorso, file.suffix().toLower().toLatin1(), lato);
    if (immagine.isNull()) immagine = Leggi(percorso, {}, lato);
    if (!immagine.isNull() && Misurato(lato) && immagine.size() != lato)
        immagine = immagine.scaled(lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return immagine;
}

QPixmap Conserva(const QString& chiave, QImage immagine) {
    if (immagine.isNull()) return {};
    auto* p = new QPixmap(QPixmap::fromImage(std::move(immagine)));
    const QPixmap copia = *p;
    const qint64 kb = static_cast<qint64>(p->width()) * p->height() * p->depth() / 8 / 1024;
    Figure().insert(chiave, p, static_cast<qsizetype>(std::max<qint64>(1, kb)));
    return copia;
}

// A few threads of their own: the global pool may be busy with someone else's work.
QThreadPool& Decodificatori() {
    static QThreadPool pool;
    static const bool pronto = [] {
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
        // Gone with the application, before the image plugins are unloaded.
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    Q_UNUSED(pronto);
    return pool;
}

void Mostra(QLabel* immagine, const QString& percorso, const QPixmap& p) {
    // Decoded at the size shown, the picture needs no stretched copy in the label.
    immagine->setScaledContents(false);
    immagine->setAlignment(Qt::AlignCenter);
    immagine->removeEventFilter(Ricarica());
    // The path stays even when the file could not be read: it says which picture the
    // control stands for, and a copy of the control stands for the same.
    immagine->setProperty(kPercorso, percorso);
    if (p.isNull()) {
        immagine->clear();
        return;
    }
    immagine->setPixmap(p);
    immagine->installEventFilter(Ricarica());
}

}  // namespace

QPixmap Immagine(const QString& percorso, const QSize& lato) {
    const QString chiave = Chiave(percorso, lato);
    if (const QPixmap* p = Figure().object(chiave)) return *p;
    return Conserva(chiave, Decodifica(percorso, lato));
}

void CaricaImmagini(const QList<std::pair<QLabel*, QString>>& elenco) {
    struct Lavoro {
        QString percorso;
        QSize lato;
        QString chiave;
        QImage fatto;
    };
    // Shared with the helpers: one that starts after the work is done still reads it.
    struct Lavori {
        std::vector<Lavoro> elenco;
        std::atomic<size_t> prossimo{0};
        QSemaphore fatti;
        // Returns how many it did.
        int lavora(bool segnala) {
            int n = 0;
            for (size_t i; (i = prossimo.fetch_add(1)) < elenco.size(); ++n) {
                elenco[i].fatto = Decodifica(elenco[i].percorso, elenco[i].lato);
                if (segnala) fatti.release();
            }
            return n;
        }
    };
    auto lavori = std::make_shared<Lavori>();
    // Held here until shown: the pictures decoded below push the oldest out of the
    // cache, and a screen's own pictures may not all fit in it on a large display.
    QHash<QString, QPixmap> pronte;
    QSet<QString> chieste;
    for (const auto& [etichetta, percorso] : elenco) {
        if (percorso.isEmpty()) continue;
        const QString chiave = Chiave(percorso, etichetta->size());
        if (chieste.contains(chiave)) continue;
        chieste.insert(chiave);
        if (const QPixmap* p = Figure().object(chiave)) {
            pronte.insert(chiave, *p);
            continue;
        }
        lavori->elenco.push_back({percorso, etichetta->size(), chiave, {}});
    }
    // The largest first: the last to finish sets when the screen can be shown.
    std::stable_sort(lavori->elenco.begin(), lavori->elenco.end(),
                     [](const Lavoro& a, const Lavoro& b) {
                         return static_cast<qint64>(a.lato.width()) * a.lato.height() >
                                static_cast<qint64>(b.lato.width()) * b.lato.height();
                     });
    const int quanti = static_cast<int>(lavori->elenco.size());
    if (quanti > 1) {
        QThreadPool& pool = Decodificatori();
        for (int a = 0; a < std::min(quanti - 1, pool.maxThreadCount()); ++a)
            pool.start([lavori] { lavori->lavora(true); });
        // This thread works too and waits only for pictures a helper has taken: on a busy
        // machine a helper not yet started costs nothing.
        const int miei = lavori->lavora(false);
        lavori->fatti.acquire(quanti - miei);
        for (Lavoro& l : lavori->elenco)
            pronte.insert(l.chiave, Conserva(l.chiave, std::move(l.fatto)));
    }
    for (const auto& [etichetta, percorso] : elenco) {
        const auto p = percorso.isEmpty() ? pronte.constEnd()
                                          : pronte.constFind(Chiave(percorso, etichetta->size()));
        if (p != pronte.constEnd())
            Mostra(etichetta, percorso, *p);
        else
            CaricaImmagine(etichetta, percorso);
    }
}

int ImmaginiLette() {
    return g_letture;
}

void PreparaImmagini(const QStringList& percorsi) {
    // Each path once: a page shown again has nothing new to get ready.
    static QSet<QString> pronte;
    for (const QString& percorso : percorsi) {
        if (pronte.contains(percorso)) continue;
        pronte.insert(percorso);
        Decodificatori().start([percorso] {
            const QFileInfo file(percorso);
            if (!file.isFile() || !PiccolaConservata(percorso).isNull()) return;
            QImageReader lettore(percorso, file.suffix().toLower().toLatin1());
            lettore.setAutoDetectImageFormat(false);
            if (!LeggiPiccola(lettore, percorso).isNull()) ++g_letture;
        });
    }
}

void CaricaImmagine(QLabel* immagine, const QString& percorso) {
    Mostra(immagine, percorso,
           percorso.isEmpty() ? QPixmap() : Immagine(percorso, immagine->size()));
}

QCursor CursorePersonale() {
    // One cursor shared by every control: a new one from the picture each time costs
    // the window system a new cursor for each control of a screen.
    static QCursor* cursore = nullptr;
    static QString daPercorso;
    const QString percorso =
        piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/puntatore.png"));
    if (!cursore || daPercorso != percorso) {
        const QPixmap p = Immagine(percorso, {});
        delete cursore;
        cursore = p.isNull() ? new QCursor(Qt::ArrowCursor) : new QCursor(p, 2, 2);
        daPercorso = percorso;
        static const bool svuotaAllaFine = [] {
            qAddPostRoutine([] {
                delete cursore;
                cursore = nullptr;
            });
            return true;
        }();
        Q_UNUSED(svuotaAllaFine);
    }
    return *cursore;
}

void SoloPerIlFuoco(QWidget* w) {
    w->setProperty(kSoloFuoco, true);
}

void PreparaAspetto() {
    QApplication::setStyle(new StileTinteUnite);
    // What a disabled box holds stays readable on it; captions are kept so by the style.
    QPalette tavolozza = QApplication::palette();
    tavolozza.setColor(QPalette::Disabled, QPalette::Text,
                       Leggibile(tavolozza.color(QPalette::Disabled, QPalette::Base), 4.5));
    QApplication::setPalette(tavolozza);
    static QPointer<QObject> segnaFuoco;
    if (!segnaFuoco) {
        segnaFuoco = new QObject(qApp);
        QObject::connect(qApp, &QApplication::focusChanged, segnaFuoco,
                         [](QWidget*, QWidget* ora) { SegnaFuoco(ora); });
    }
    // The fonts the screens ask for, on fonts a Linux machine has.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Qt's pixmap cache keeps what the style drew for each control, under keys of that
    // control's own palette: screens built afresh would fill it with pictures that are
    // never drawn again. Keep it to what one screen reuses.
    QPixmapCache::setCacheLimit(1024);  // kilobytes
#ifdef __GLIBC__
    // Pictures, text caches and the screens' surfaces come and go in blocks of tens of
    // kilobytes and more: mapped of their own, they go back to the system when freed
    // rather than leave holes in the heap. Left to itself, glibc raises this bound to
    // the largest block freed, and a full-screen surface is megabytes.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    TastiDiAccessoImmediati();
    DoppioClicComeUno();
}

}  // namespace controlli
