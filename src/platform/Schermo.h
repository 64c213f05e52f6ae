#pragma once

#include <QHash>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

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
    void segnaScaricato() { scaricato_ = true; }

    // Dialog border with a title but no close box, instead of none.
    void impostaBordoDialogo(bool dialogo) { bordoDialogo_ = dialogo; }

    void impostaSfondo(uint32_t bgr);
    uint32_t sfondo() const;

    // Controls, at their design place in twips (left, top, width, height).
    QLabel* etichetta(const QString& nome, const QString& testo, QRectF twips,
                      const QString& carattere, double punti, bool grassetto = true,
                      Allinea allinea = Allinea::Sinistra);
    QPushButton* pulsante(const QString& nome, const QString& testo, QRectF twips,
                          const QString& carattere, double punti, const QString& immagine = {});
    QLabel* immagine(const QString& nome, QRectF twips);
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

    // Finds a control by its design name, as "Command1(3)".
    template <class T = QWidget>
    T* controllo(const QString& nome) const {
        return findChild<T*>(nome);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    struct Posto {
        QRectF twips;
        double punti = 0;
    };
    void ridisponi();
    void applica(QWidget* w, const Posto& p);

    QWidget* tela_;
    QMenuBar* barra_ = nullptr;
    QHash<const QWidget*, Posto> posti_;
    int larghezzaTela_;
    int altezzaTela_;
    double scala_ = 1.0 / 15.0;  // pixels per twip
    QPointF origine_;
    bool scaricato_ = false;
    bool bordoDialogo_ = false;
};
