#pragma once
// The board's state as one line of JSON, with the program's own field names
// (the script driver's dump; tests and bug reports read it).
#include <QByteArray>
#include <cstdint>

namespace kel {

class TFrm_Kelvaro;

QByteArray DumpJson(const TFrm_Kelvaro& board, std::int64_t t);

// A JSON string literal for a text (quotes and escapes included).
QByteArray JsonString(const QString& s);

} // namespace kel
