// Palette GIF through giflib. The palette holds the most used colours of the picture
// (a drawn figure has few flat colours and their anti-aliased edges); any other colour
// takes its nearest palette entry.
#include <gif_lib.h>

#include <QHash>
#include <algorithm>
#include <vector>

#include "media.h"

namespace media {

namespace {

constexpr int kColori = 256;
// The last palette slot is reserved for transparency, so at most 255 picture colours can enter the
// palette. Index 255 is both the transparent index and the screen background colour.
constexpr int kTrasparente = kColori - 1;

// giflib output callback. It appends each block to the QByteArray given as UserData to EGifOpen,
// then reports every byte as written.
int ScriviInMemoria(GifFileType* gif, const GifByteType* dati, int quanti) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(dati), quanti);
    return quanti;
}

// Squared RGB distance with green weighted most and blue least. For example, colours differing by
// 10 in red only score 300, by 10 in green only 400, and by 10 in blue only 200.
int Distanza(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

// Half-transparent edge pixels are laid over white, so figures keep a light rim.
QRgb SuBianco(QRgb c) {
    const int a = qAlpha(c);
    // Blends each channel onto white with rounding. For example, black at alpha 128 gives (0 +
    // 255*127 + 127)/255 = 127, a mid grey.
    auto mescola = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(mescola(qRed(c)), mescola(qGreen(c)), mescola(qBlue(c)));
}

}  // namespace

QByteArray CodificaGif(const QImage& sorgente, QString* errore) {
    const QImage immagine = sorgente.convertToFormat(QImage::Format_ARGB32);
    const int w = immagine.width();
    const int h = immagine.height();

    // Only pixels at least half opaque are counted, keyed by their colour after blending onto
    // white. The rows below use the same key, so every colour that made the palette is later found
    // there exactly.
    QHash<QRgb, int> conteggi;
    for (int y = 0; y < h; ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(riga[x]) >= 128) ++conteggi[SuBianco(riga[x])];
    }
    std::vector<std::pair<int, QRgb>> ordine;
    ordine.reserve(static_cast<size_t>(conteggi.size()));
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it)
        ordine.emplace_back(-it.value(), it.key());
    std::sort(ordine.begin(), ordine.end());  // most used first, ties by colour: deterministic
    std::vector<QRgb> tavolozza;
    for (size_t i = 0; i < ordine.size() && tavolozza.size() < kTrasparente; ++i)
        tavolozza.push_back(ordine[i].second);

    QHash<QRgb, GifByteType> indici;
    for (size_t i = 0; i < tavolozza.size(); ++i)
        indici.insert(tavolozza[i], static_cast<GifByteType>(i));
    // Maps a colour to a palette index: an exact hit first, otherwise a linear search for the
    // nearest entry, with ties going to the lower index. The result is cached in indici, so each
    // distinct colour is searched only once. It runs only for opaque pixels, so an empty palette
    // (no opaque pixel at all) is never searched.
    auto indice = [&](QRgb c) -> GifByteType {
        auto it = indici.constFind(c);
        if (it != indici.cend()) return *it;
        size_t migliore = 0;
        for (size_t i = 1; i < tavolozza.size(); ++i)
            if (Distanza(c, tavolozza[i]) < Distanza(c, tavolozza[migliore])) migliore = i;
        const auto scelto = static_cast<GifByteType>(migliore);
        indici.insert(c, scelto);
        return scelto;
    };

    GifColorType colori[kColori] = {};
    for (size_t i = 0; i < tavolozza.size(); ++i)
        colori[i] = {static_cast<GifByteType>(qRed(tavolozza[i])),
                     static_cast<GifByteType>(qGreen(tavolozza[i])),
                     static_cast<GifByteType>(qBlue(tavolozza[i]))};
    // The transparent slot is white, the same colour the edges were blended onto.
    colori[kTrasparente] = {255, 255, 255};

    QByteArray dati;
    int codice = 0;
    GifFileType* gif = EGifOpen(&dati, ScriviInMemoria, &codice);
    if (!gif) {
        *errore = QString::fromLatin1(GifErrorString(codice));
        return {};
    }
    ColorMapObject* mappa = GifMakeMapObject(kColori, colori);
    GraphicsControlBlock controllo{};
    controllo.DisposalMode = DISPOSAL_UNSPECIFIED;
    controllo.DelayTime = 0;
    controllo.TransparentColor = kTrasparente;
    GifByteType estensione[4];
    EGifGCBToExtension(&controllo, estensione);
    // Selects GIF89, which the graphics control extension carrying the transparent index requires.
    EGifSetGifVersion(gif, true);

    // The steps run in order and stop at the first failure. The rows are then written only if the
    // header, the extension and the image descriptor all succeeded.
    bool ok = mappa && EGifPutScreenDesc(gif, w, h, 8, kTrasparente, mappa) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, estensione) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifByteType> riga(static_cast<size_t>(w));
    for (int y = 0; ok && y < h; ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        for (int x = 0; x < w; ++x)
            riga[static_cast<size_t>(x)] =
                qAlpha(pixel[x]) >= 128 ? indice(SuBianco(pixel[x])) : GifByteType{kTrasparente};
        ok = EGifPutLine(gif, riga.data(), w) == GIF_OK;
    }
    if (!ok) codice = gif->Error;
    GifFreeMapObject(mappa);
    int codiceChiusura = 0;
    // Closing always runs so the handle is released. Its error replaces the code only when nothing
    // failed earlier, so the first failure is the one reported.
    if (EGifCloseFile(gif, &codiceChiusura) != GIF_OK && ok) {
        ok = false;
        codice = codiceChiusura;
    }
    if (!ok) {
        *errore = QString::fromLatin1(GifErrorString(codice));
        return {};
    }
    return dati;
}

}  // namespace media
