// libqrencode's symbol copied into a plain matrix, so no C types leave this file.
#include "poster/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace aeon::poster {

QrCode qrCode(const std::string& text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        QRcode_encodeData(static_cast<int>(text.size()),
                          reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    QrCode code;
    if (!symbol) return code;
    code.size = symbol->width;
    const auto modules = static_cast<std::size_t>(code.size) * static_cast<std::size_t>(code.size);
    code.dark.resize(modules);
    // The lowest bit of each byte says whether the module is dark.
    for (std::size_t i = 0; i < modules; ++i) code.dark[i] = (symbol->data[i] & 1) != 0;
    return code;
}

}  // namespace aeon::poster
