#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "platform/Figura.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

class Schermo;

namespace schermi {
void scarica(Schermo* schermo);
}

// Alignment of a label's text.
enum class Allinea { Sinistra, Centro, Destra };

// One screen of the program: a window that fills the display, with its controls laid
// out in twips on a design canvas and scaled uniformly, fonts included.
class Schermo : public QWidget {
    Q_OBJECT
  public:
    explicit Schermo(const QString& nome, int larghezzaTela = 9600, int altezzaTela = 7200);
    ~Schermo() override;

    // The start: load, then activate; once per showing.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    void avvia();
    void mostraMassimizzato();

    // Shows the target screen, then unloads this one; false, and nothing unloaded,
    // when there is no such screen. The caller's handler should end right after.
    bool vaiA(const QString& nome);
    void scarica();
    bool scaricato() const { return scaricato_; }

    // For handlers that wait (a sound to its end, events let run, a box): runs the
    // wait and says whether the screen is still loaded after it. A handler that gets
    // false stops at once; the screen is freed only after it has returned.
    template <class F>
    [[nodiscard]] bool restaDopo(F&& attesa) {
        attesa();
        return !scaricato_;
    }

    // A close request from the window system (a close box, Alt+F4) while this screen
    // is on top, from the event loop once no handler waits (a sound, a box). The window
    // never closes on it: a screen answers with its own way out.
    virtual void richiestaChiusura() {}

    // Key preview: Form_KeyPress sees each character key typed anywhere on the screen
    // before the control with the focus does; it may change the code, or set it to 0
    // to discard the key.
    void impostaAnteprimaTasti(bool attiva);
    virtual void Form_KeyPress(int& codice) { (void)codice; }

    void impostaSfondo(uint32_t bgr);
    uint32_t sfondo() const;

    // Controls, at their design place in twips (left, top, width, height).
    QLabel* etichetta(const QString& nome, const QString& testo, QRectF twips,
                      const QString& carattere, double punti, bool grassetto = true,
                      Allinea allinea = Allinea::Sinistra);
    QPushButton* pulsante(const QString& nome, const QString& testo, QRectF twips,
                          const QString& carattere, double punti, const QString& immagine = {});
    Figura* immagine(const QString& nome, QRectF twips);
    QLineEdit* casella(const QString& nome, QRectF twips, const QString& carattere, double punti);
    QWidget* rettangolo(const QString& nome, QRectF twips, uint32_t bgr);
    QAction* voceMenu(const QString& nome, const QString& testo);

    // Places any widget of the canvas; widths keep fractions of a twip.
    void colloca(QWidget* w, QRectF twips);
    void impostaCarattere(QWidget* w, const QString& famiglia, double punti, bool grassetto);
    QRectF twips(const QWidget* w) const;
    void impostaSinistra(QWidget* w, double sinistra);
    void impostaLarghezza(QWidget* w, double larghezza);

    QWidget* tela() const { return tela_; }
    QMenuBar* barraMenu();

    // One handler for a control array: `gestore` gets the index of the control whose
    // signal fired.
    template <class W, class Segnale, class Gestore>
    void collegaIndici(const QList<W*>& controlli, Segnale segnale, Gestore gestore) {
        for (int i = 0; i < controlli.size(); ++i)
            connect(controlli[i], segnale, this, [gestore, i] { gestore(i); });
    }

    // Finds a control by its design name, as "Command1(3)".
    template <class T = QWidget>
    T* controllo(const QString& nome) const {
        return findChild<T*>(nome);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    friend void schermi::scarica(Schermo* schermo);
    void segnaScaricato() { scaricato_ = true; }

    struct Posto {
        QWidget* controllo = nullptr;
        QRectF twips;
        double punti = 0;
    };
    Posto& posto(QWidget* w);
    void ridisponi();
    void applica(const Posto& p);

    QWidget* tela_;
    QMenuBar* barra_ = nullptr;
    // Keyed by the object, so an entry can go when its control is destroyed.
    QHash<const QObject*, Posto> posti_;
    QObject* anteprima_ = nullptr;
    int larghezzaTela_;
    int altezzaTela_;
    double scala_ = 1.0 / 15.0;  // pixels per twip
    QPointF origine_;
    bool scaricato_ = false;
};
