#include "store/settings_encoding.h"

#include <bitset>

#include "platform/codepage.h"
#include "platform/text/unicode_text.h"

namespace brennik {
namespace {

// How a file without a byte-order mark is told: each reading of its bytes costs, character
// by character, about as many bits as it takes to write that character in Japanese settings
// files (kana and common kanji cheap; a lone half-width katakana, a kanji code page 932 does
// not hold, a script that code page 932 bytes read as UTF-8 turn into dear); the cheaper
// reading is the more Japanese one. A UTF-8 reading holds fewer characters for the same
// bytes, so UTF-8 read as code page 932 costs plainly more. The bytes are walked once per
// reading; nothing is allocated.

// Stands for the start and the end of the records beside the first and last character: no
// code point.
constexpr char32_t kEnd = 0x110000;

bool Within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool IsAsciiLetter(char32_t c) {
    return Within(c, U'a', U'z') || Within(c, U'A', U'Z');
}

bool IsAsciiAlphanumeric(char32_t c) {
    return IsAsciiLetter(c) || Within(c, U'0', U'9');
}

// The letters of Latin-1 and Latin Extended-A and -B.
bool IsLatinLetter(char32_t c) {
    return Within(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7;
}

// The signs of Latin-1, × and ÷.
bool IsLatinSign(char32_t c) {
    return Within(c, 0x00A0, 0x00BF) || c == 0x00D7 || c == 0x00F7;
}

bool IsOfLatinScript(char32_t c) {
    return IsLatinLetter(c) || IsLatinSign(c) || Within(c, 0x0300, 0x036F);
}

// The accented letters that European words and names are written with: those of Latin-1
// and of the languages of central and eastern Europe, Turkish and romanised Japanese.
bool IsCommonLatinLetter(char32_t c) {
    constexpr std::u16string_view kExtendedA =
        u"ĀāĂăĄąĆćČčĎďĐđĒēĘęĚěĞğĪīİıŁłŃńŇňŌōŐőŒœŘřŚśŞşŠšŢţŤťŪūŮůŰűŹźŻżŽž";
    return (Within(c, 0x00C0, 0x00FF) && c != 0x00D7 && c != 0x00F7) ||
           (Within(c, 0x0100, 0x017F) &&
            kExtendedA.find(static_cast<char16_t>(c)) != std::u16string_view::npos);
}

// The signs written beside numbers and names: ¥1,000, 50°C, ±5, m², ½, ©2024, Brennik®.
bool IsCommonLatinSign(char32_t c) {
    constexpr std::u16string_view kSigns = u"\u00A0¡¢£¥§©«®°±²³µ¶·»¼½¾¿×÷";
    return kSigns.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

bool IsGreek(char32_t c) {
    return Within(c, 0x0370, 0x03FF);
}

bool IsCyrillic(char32_t c) {
    return Within(c, 0x0400, 0x052F);
}

// Characters that code page 932 bytes read as UTF-8 give and settings files hardly hold:
// C1 controls, IPA and modifier letters, the scripts from Armenian to Mongolian, control
// pictures, Braille, the scripts and signs from Glagolitic to the CJK radicals, Bopomofo,
// the rare CJK extension, Yi and its neighbours, private use.
bool IsMisreadOnly(char32_t c) {
    return Within(c, 0x0080, 0x009F) || Within(c, 0x0250, 0x02FF) || Within(c, 0x0530, 0x1DFF) ||
           Within(c, 0x2400, 0x245F) || Within(c, 0x2800, 0x28FF) || Within(c, 0x2C00, 0x2FFF) ||
           Within(c, 0x3100, 0x31EF) || Within(c, 0x3400, 0x4DFF) || Within(c, 0xA000, 0xABFF) ||
           Within(c, 0xE000, 0xF8FF);
}

// Bits a character costs, shared by both readings.
constexpr int kAsciiCost = 6;
constexpr int kKanaCost = 8;
constexpr int kCommonCost = 12;  // first-level kanji, full-width forms, Japanese punctuation
constexpr int kSecondLevelCost = 16;
constexpr int kRareCost = 18;         // a symbol, an emoji, a letter of another script
constexpr int kStrayLetterCost = 22;  // an accented letter or sign away from its word
constexpr int kOutsideJisCost = 24;   // a kanji outside JIS X 0208, a Hangul syllable
constexpr int kMisreadCost = 30;
// A single ASCII letter glued to a kanji, kana or symbol and ending its field or name, as the
// last byte of a code page 932 kanji read as UTF-8 is (菫色 reads as 俐F, 笙子 as ♎q).
constexpr int kLoneLetterCost = 14;

bool IsLeadByte(unsigned char b) {
    return Within(b, 0x81, 0x9F) || Within(b, 0xE0, 0xFC);
}

bool IsTrailByte(unsigned char b) {
    return Within(b, 0x40, 0xFC) && b != 0x7F;
}

constexpr char32_t kFirstKanji = 0x4E00;
constexpr char32_t kLastKanji = 0x9FFF;

// What a CJK ideograph costs by the level of JIS X 0208 that code page 932 holds it in:
// the first (the common kanji), the second, or none (most of those that code page 932
// bytes read as UTF-8 give). Worked out once from the code page.
class KanjiCosts {
public:
    KanjiCosts() {
        Mark(0x889F, 0x9872, first_);
        Mark(0x989F, 0xEAA4, second_);
    }

    int Cost(char32_t c) const {
        const std::size_t at = c - kFirstKanji;
        return first_[at] ? kCommonCost : second_[at] ? kSecondLevelCost : kOutsideJisCost;
    }

private:
    using Set = std::bitset<kLastKanji - kFirstKanji + 1>;

    static void Mark(unsigned firstCode, unsigned lastCode, Set& set) {
        std::string codes;
        for (unsigned code = firstCode; code <= lastCode; ++code) {
            if (IsLeadByte(static_cast<unsigned char>(code >> 8)) &&
                IsTrailByte(static_cast<unsigned char>(code & 0xFF))) {
                codes += static_cast<char>(code >> 8);
                codes += static_cast<char>(code & 0xFF);
            }
        }
        for (const char16_t c : platform::FromCp932(codes)) {
            if (Within(c, kFirstKanji, kLastKanji)) {
                set.set(c - kFirstKanji);
            }
        }
    }

    Set first_;
    Set second_;
};

const KanjiCosts& Kanji() {
    static const KanjiCosts costs;
    return costs;
}

// A letter of a script other than Latin: dearer alone than among letters of its script,
// and dearer than a word of half-width katakana, which is what its bytes are in code page
// 932 (ﾐｽ reads as н).
int ScriptLetterCost(bool (*script)(char32_t), char32_t before, char32_t after) {
    return script(before) || script(after) ? 22 : 26;
}

// The bits of c, outside ASCII, in a UTF-8 reading, with the characters on either side
// (kEnd at the ends).
int Utf8Cost(const KanjiCosts& kanji, char32_t before, char32_t c, char32_t after) {
    if (Within(c, 0x3000, 0x30FF) || Within(c, 0x31F0, 0x31FF)) {
        return kKanaCost;  // CJK punctuation, hiragana, katakana
    }
    if (Within(c, kFirstKanji, kLastKanji)) {
        return kanji.Cost(c);
    }
    if (Within(c, 0xFF01, 0xFF9F) || Within(c, 0xFFE0, 0xFFE6)) {
        return kCommonCost;  // full-width forms, half-width katakana
    }
    if (IsLatinLetter(c)) {  // a letter of its word: café, Müller
        const bool inWord = IsAsciiLetter(before) || IsAsciiLetter(after);
        return IsCommonLatinLetter(c) && inWord ? kCommonCost : kStrayLetterCost;
    }
    if (IsLatinSign(c)) {  // a sign with its number or word
        const bool withIt = IsAsciiAlphanumeric(before) || IsAsciiAlphanumeric(after);
        return IsCommonLatinSign(c) && withIt ? kCommonCost : kStrayLetterCost;
    }
    if (Within(c, 0x0300, 0x036F)) {  // a combining accent on its letter
        return IsAsciiLetter(before) ? kCommonCost : kMisreadCost;
    }
    if (IsGreek(c)) {
        return ScriptLetterCost(IsGreek, before, after);
    }
    if (IsCyrillic(c)) {
        return ScriptLetterCost(IsCyrillic, before, after);
    }
    if (Within(c, 0xAC00, 0xD7AF) || Within(c, 0xF900, 0xFAFF)) {
        return kOutsideJisCost;  // Hangul, compatibility ideographs
    }
    return IsMisreadOnly(c) ? kMisreadCost : kRareCost;
}

// Whether c ends a word: the end of the records, a quote, a comma, a separator of a path, a
// dot, a blank or a line end.
bool EndsWord(char32_t c) {
    return c == kEnd || std::u32string_view(U"\",\\/. \t\r\n").find(c) != std::u32string_view::npos;
}

struct Reading {
    bool possible = true;  // every byte reads as a character
    bool outsideAscii = false;
    int cost = 0;
};

// The code point of bytes at at, moving at past it; kEnd at the end, nothing when the bytes
// there are not well-formed UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view bytes, std::size_t& at) {
    if (at >= bytes.size()) {
        return kEnd;
    }
    if (const auto b = static_cast<unsigned char>(bytes[at]); b < 0x80) {
        ++at;
        return b;
    }
    char32_t c = 0;
    const std::size_t length = platform::DecodeUtf8(bytes.substr(at), c);
    if (length == 0) {
        return std::nullopt;
    }
    at += length;
    return c;
}

int Utf8CharacterCost(const KanjiCosts& kanji, char32_t before, char32_t c, char32_t after) {
    if (c >= 0x80) {
        return Utf8Cost(kanji, before, c, after);
    }
    const bool lone = IsAsciiLetter(c) && Within(before, 0x80, 0x10FFFF) &&
                      !IsOfLatinScript(before) && EndsWord(after);
    return kAsciiCost + (lone ? kLoneLetterCost : 0);
}

Reading ReadAsUtf8(std::string_view bytes) {
    const KanjiCosts& kanji = Kanji();
    Reading reading;
    std::size_t at = 0;
    char32_t before = kEnd;
    std::optional<char32_t> c = NextCodePoint(bytes, at);
    while (c && *c != kEnd) {
        const std::optional<char32_t> after = NextCodePoint(bytes, at);
        if (!after) {
            c = after;
            break;
        }
        reading.outsideAscii |= *c >= 0x80;
        reading.cost += Utf8CharacterCost(kanji, before, *c, *after);
        before = *c;
        c = after;
    }
    reading.possible = c.has_value();
    return reading;
}

// What one character of a code page 932 reading is.
enum class Cp932Kind { Ascii, HalfWidth, DoubleByte, Invalid };

struct Cp932Character {
    Cp932Kind kind;
    std::size_t length;
    int cost;
};

// The bits of a two-byte code by its row: kana, then the first level of kanji (the common
// ones) and punctuation, then the second level, then symbols and the NEC and IBM
// extensions; rows that hold no character, and the user-defined ones, make the reading
// impossible.
std::optional<int> DoubleByteCost(unsigned code) {
    const unsigned lead = code >> 8;
    if (Within(code, 0x829F, 0x82F1) || Within(code, 0x8340, 0x8396)) {
        return kKanaCost;  // hiragana, katakana
    }
    if (lead == 0x81 || lead == 0x82 || Within(code, 0x889F, 0x9872)) {
        return kCommonCost;  // punctuation, full-width letters and digits, first-level kanji
    }
    if (Within(code, 0x989F, 0xEAA4)) {
        return kSecondLevelCost;
    }
    if (lead == 0x83 || lead == 0x84 || lead == 0x87 || lead == 0xED || lead == 0xEE ||
        lead >= 0xFA) {
        return kRareCost;  // Greek, Cyrillic, box drawing, the NEC and IBM extensions
    }
    return std::nullopt;
}

Cp932Character NextCp932Character(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        return {Cp932Kind::Ascii, 1, kAsciiCost};
    }
    if (Within(lead, 0xA1, 0xDF)) {
        return {Cp932Kind::HalfWidth, 1, 0};  // costed by its run
    }
    if (!IsLeadByte(lead) || bytes.size() < 2 ||
        !IsTrailByte(static_cast<unsigned char>(bytes[1]))) {
        return {Cp932Kind::Invalid, 1, 0};
    }
    const std::optional<int> cost =
        DoubleByteCost(lead << 8 | static_cast<unsigned char>(bytes[1]));
    return cost ? Cp932Character{Cp932Kind::DoubleByte, 2, *cost}
                : Cp932Character{Cp932Kind::Invalid, 2, 0};
}

// The bits of a run of half-width katakana: a word of them is Japanese, a lone one (what
// UTF-8 read as code page 932 is full of) much less so.
int HalfWidthRunCost(int length) {
    return length >= 2 ? 10 * length : 16;
}

// Whether bytes begin with a single ASCII letter that ends its word.
bool StartsWithLoneLetter(std::string_view bytes) {
    return bytes.size() >= 1 && IsAsciiLetter(static_cast<unsigned char>(bytes[0])) &&
           EndsWord(bytes.size() >= 2 ? static_cast<unsigned char>(bytes[1]) : kEnd);
}

Reading ReadAsCp932(std::string_view bytes) {
    Reading reading;
    int run = 0;
    Cp932Kind before = Cp932Kind::Ascii;
    while (!bytes.empty()) {
        const Cp932Character c = NextCp932Character(bytes);
        const bool lone = before == Cp932Kind::DoubleByte && StartsWithLoneLetter(bytes);
        bytes.remove_prefix(c.length);
        if (c.kind == Cp932Kind::Invalid) {
            reading.possible = false;
            return reading;
        }
        if (c.kind == Cp932Kind::HalfWidth) {
            ++run;
        } else if (run > 0) {
            reading.cost += HalfWidthRunCost(run);
            run = 0;
        }
        reading.cost += c.cost + (lone ? kLoneLetterCost : 0);
        reading.outsideAscii |= c.kind != Cp932Kind::Ascii;
        before = c.kind;
    }
    reading.cost += run > 0 ? HalfWidthRunCost(run) : 0;
    return reading;
}

// A lone surrogate as the three bytes that a UTF-16 file's reading form holds for it.
bool IsSurrogateForm(std::string_view bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xED &&
           static_cast<unsigned char>(bytes[1]) >= 0xA0 &&
           (static_cast<unsigned char>(bytes[2]) & 0xC0) == 0x80;
}

char16_t SurrogateOf(std::string_view bytes) {
    return static_cast<char16_t>(0xD000 | (static_cast<unsigned char>(bytes[1]) & 0x3F) << 6 |
                                 (static_cast<unsigned char>(bytes[2]) & 0x3F));
}

// The UTF-16 units of a UTF-16 file's reading form, lone surrogates included.
std::u16string UnitsOf(std::string_view bytes) {
    std::u16string units;
    while (!bytes.empty()) {
        char32_t c = 0;
        std::size_t length = platform::DecodeUtf8(bytes, c);
        if (length == 0 && IsSurrogateForm(bytes)) {
            units += SurrogateOf(bytes);
            length = 3;
        } else if (length == 0) {
            units += static_cast<char16_t>(platform::kReplacementCharacter);
            length = 1;
        } else {
            platform::AppendUtf16(units, c);
        }
        bytes.remove_prefix(length);
    }
    return units;
}

// The code points of text, or nothing at a lone surrogate (UTF-8 cannot hold one).
std::optional<std::string> Utf8Of(std::u16string_view text) {
    std::string bytes;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf16(text, c);
        if (c == platform::kReplacementCharacter) {
            return std::nullopt;  // a character the file could not read, or a lone surrogate
        }
        platform::AppendUtf8(bytes, c);
        text.remove_prefix(length);
    }
    return bytes;
}

}  // namespace

Encoding UnmarkedEncoding(std::string_view records) {
    const Reading utf8 = ReadAsUtf8(records);
    if (!utf8.possible || !utf8.outsideAscii) {
        return Encoding::Cp932;
    }
    const Reading cp932 = ReadAsCp932(records);
    return cp932.possible && cp932.cost < utf8.cost ? Encoding::Cp932 : Encoding::Utf8;
}

bool IsUtf16(Encoding encoding) {
    return encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian;
}

std::string_view MarkOf(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8WithMark:
            return "\xEF\xBB\xBF";
        case Encoding::Utf16LittleEndian:
            return "\xFF\xFE";
        case Encoding::Utf16BigEndian:
            return "\xFE\xFF";
        default:
            return {};
    }
}

std::u16string DecodeField(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Cp932) {
        return platform::FromCp932(bytes);
    }
    if (!IsUtf16(encoding)) {
        return platform::TextFromUtf8(bytes);
    }
    std::u16string text = UnitsOf(bytes);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool paired = i + 1 < text.size() && platform::IsHighSurrogate(text[i]) &&
                            platform::IsLowSurrogate(text[i + 1]);
        if (paired) {
            ++i;
        } else if (platform::IsHighSurrogate(text[i]) || platform::IsLowSurrogate(text[i])) {
            text[i] = static_cast<char16_t>(platform::kReplacementCharacter);
        }
    }
    return text;
}

std::optional<std::string> EncodeField(std::u16string_view text, Encoding encoding) {
    if (encoding == Encoding::Cp932) {
        return platform::ToCp932(text);
    }
    return Utf8Of(text);
}

std::optional<std::u16string> FirstUnstorable(std::u16string_view text, Encoding encoding) {
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf16(text, c);
        const std::u16string_view character = text.substr(0, length);
        if (!EncodeField(character, encoding)) {
            return std::u16string(character);
        }
        text.remove_prefix(length);
    }
    return std::nullopt;
}

std::string FileBytesOf(std::string_view readingForm, Encoding encoding) {
    std::string bytes(MarkOf(encoding));
    if (!IsUtf16(encoding)) {
        bytes += readingForm;
        return bytes;
    }
    const bool bigEndian = encoding == Encoding::Utf16BigEndian;
    for (const char16_t unit : UnitsOf(readingForm)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::u16string_view EncodingName(Encoding encoding) {
    switch (encoding) {
        case Encoding::Cp932:
            return u"シフト JIS";
        case Encoding::Utf8:
        case Encoding::Utf8WithMark:
            return u"UTF-8";
        default:
            return u"UTF-16";
    }
}

}  // namespace brennik
