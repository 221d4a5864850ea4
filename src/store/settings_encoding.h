#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennik {

// The encodings a settings file is found in, and kept in when records are written.
// Records are handled as bytes in a reading form: the file's own bytes for code page 932
// and UTF-8, UTF-8 for a UTF-16 file (a lone surrogate as its three-byte form, so that
// it goes back unchanged).
enum class Encoding { Cp932, Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// How a file without a byte-order mark is read: as UTF-8 when the records are well-formed
// UTF-8 with some character outside ASCII, unless code page 932 reads them as plainly more
// Japanese (each reading costed by what its characters are; docs/encoding.md); otherwise
// as code page 932.
Encoding UnmarkedEncoding(std::string_view records);

bool IsUtf16(Encoding encoding);

// The byte-order mark the file begins with in encoding (empty for none).
std::string_view MarkOf(Encoding encoding);

// The text of a field's bytes in reading form.
std::u16string DecodeField(std::string_view bytes, Encoding encoding);

// The reading form of text in encoding, or nothing when encoding cannot hold a character
// of it; firstUnstorable then names that character.
std::optional<std::string> EncodeField(std::u16string_view text, Encoding encoding);
std::optional<std::u16string> FirstUnstorable(std::u16string_view text, Encoding encoding);

// The file's bytes for records in reading form: the mark, then the records in encoding.
std::string FileBytesOf(std::string_view readingForm, Encoding encoding);

// The encoding's name as the user knows it.
std::u16string_view EncodingName(Encoding encoding);

}  // namespace brennik
