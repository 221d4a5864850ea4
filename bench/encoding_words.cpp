// How often the encoding of a settings file without a byte-order mark is taken wrongly, on
// settings files made of real Japanese words: the entries of a MeCab dictionary (Debian's
// mecab-ipadic, its source tables in EUC-JP). Each corpus is a kind of caption and path; each
// file of it is written once in code page 932 (where it can be) and once in UTF-8, and both
// are read back. Seeded: every run makes the same files.
// Usage: brennik_encoding_words [DICTIONARY-FOLDER [FILES-PER-KIND [SEED]]]
#include <iconv.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/text/unicode_text.h"
#include "store/settings_encoding.h"

namespace {

namespace fs = std::filesystem;
using Random = std::mt19937_64;

// The UTF-8 bytes of a EUC-JP file, or nothing when iconv cannot read it.
std::optional<std::string> Utf8FromEucJp(const std::string& bytes) {
    iconv_t convert = iconv_open("UTF-8", "EUC-JP");
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(convert, &in, &inLeft, &to, &outLeft);
    iconv_close(convert);
    if (result == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string Utf8Of(std::u16string_view text) {
    std::string bytes;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = brennik::platform::DecodeUtf16(text, c);
        brennik::platform::AppendUtf8(bytes, c);
        text.remove_prefix(length);
    }
    return bytes;
}

// Full-width katakana as half-width: the plain kana, then the voiced and semi-voiced ones
// as their plain kana and a mark.
constexpr std::u16string_view kPlainKana =
    u"ァアィイゥウェエォオカキクケコサシスセソタチッツテトナニヌネノハヒフヘホマミムメモャヤュユョ"
    u"ヨ"
    u"ラリルレロヮワヰヱヲンヵヶー・";
constexpr std::u16string_view kHalfWidthKana =
    u"ｧｱｨｲｩｳｪｴｫｵｶｷｸｹｺｻｼｽｾｿﾀﾁｯﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｲｴｦﾝｶｹｰ･";
constexpr std::u16string_view kVoicable = u"カキクケコサシスセソタチツテトハヒフヘホウ";
constexpr std::u16string_view kSemiVoicable = u"ハヒフヘホ";

std::optional<std::u16string> HalfWidth(std::u16string_view katakana) {
    static_assert(kPlainKana.size() == kHalfWidthKana.size());
    std::u16string half;
    for (const char16_t c : katakana) {
        if (const std::size_t at = kPlainKana.find(c); at != std::u16string_view::npos) {
            half += kHalfWidthKana[at];
        } else if (c == u'ヴ') {
            half += u"ｳﾞ";
        } else if (kVoicable.find(static_cast<char16_t>(c - 1)) != std::u16string_view::npos) {
            half += kHalfWidthKana[kPlainKana.find(static_cast<char16_t>(c - 1))];
            half += u'ﾞ';
        } else if (kSemiVoicable.find(static_cast<char16_t>(c - 2)) != std::u16string_view::npos) {
            half += kHalfWidthKana[kPlainKana.find(static_cast<char16_t>(c - 2))];
            half += u'ﾟ';
        } else {
            return std::nullopt;
        }
    }
    return half;
}

struct Dictionary {
    std::vector<std::u16string> words;      // surface forms
    std::vector<std::u16string> halfWidth;  // readings in half-width katakana
};

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t comma = line.find(',', at);
        fields.push_back(line.substr(at, comma - at));
        if (comma == std::string_view::npos) {
            return fields;
        }
        at = comma + 1;
    }
}

bool Storable(const std::u16string& text) {
    return !text.empty() && text.find_first_of(u"\"\r\n") == std::u16string::npos &&
           brennik::platform::ToCp932(text).has_value();
}

void AddEntries(const std::string& utf8, Dictionary& dictionary) {
    std::istringstream lines(utf8);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() < 12) {
            continue;
        }
        const std::u16string word = brennik::platform::TextFromUtf8(fields[0]);
        if (Storable(word)) {
            dictionary.words.push_back(word);
        }
        const auto half = HalfWidth(brennik::platform::TextFromUtf8(fields[11]));
        if (half && Storable(*half)) {
            dictionary.halfWidth.push_back(*half);
        }
    }
}

std::optional<Dictionary> ReadDictionary(const fs::path& folder) {
    std::vector<fs::path> tables;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".csv") {
            tables.push_back(entry.path());
        }
    }
    std::sort(tables.begin(), tables.end());  // the same words in the same order every run
    Dictionary dictionary;
    for (const fs::path& table : tables) {
        std::ifstream in(table, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        const std::string bytes = read.str();
        if (const auto utf8 = Utf8FromEucJp(bytes)) {
            AddEntries(*utf8, dictionary);
        }
    }
    if (dictionary.words.empty() || dictionary.halfWidth.empty()) {
        return std::nullopt;
    }
    return dictionary;
}

template <typename T>
const T& Pick(const std::vector<T>& from, Random& random) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

int Between(int low, int high, Random& random) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool OneIn(int n, Random& random) {
    return Between(1, n, random) == 1;
}

// Words of Latin script, signs and emoji that a UTF-8 file may hold beside Japanese text.
const std::vector<std::u16string> kLatinWords = {
    u"Café",   u"Müller",   u"Übersicht", u"Señor",  u"crème",    u"naïve",     u"Ærø",
    u"Björk",  u"Façade",   u"Zürich",    u"résumé", u"Ångström", u"São Paulo", u"Gödel",
    u"Straße", u"jalapeño", u"Dvořák",    u"Łódź",   u"Øresund",  u"déjà vu",   u"Ça va",
    u"über",   u"Ísland",   u"Crêpe",     u"Piñata", u"Noël",     u"Touché",    u"Fußball"};
// Each sign beside the number or word it goes with, as it is written: a sign alone is the
// same bytes as two half-width katakana in code page 932 (½ and ﾂｽ), and read as those.
const std::vector<std::u16string> kSigns = {
    u"¥1,000", u"50°C", u"±5",  u"©2024", u"Brennik®", u"1½",     u"m²",         u"x³",
    u"5µm",    u"§3",   u"«a»", u"a·b",   u"3¼",       u"\u00A0", u"10\u00A0MB", u"€20",
    u"£5",     u"50¢",  u"¶3",  u"×2",    u"6÷2",      u"™",      u"¿Qué?",      u"¡Hola!"};
const std::vector<std::u16string> kEmoji = {u"📁",      u"😀", u"⭐", u"✅", u"📊", u"🔧",
                                            u"❤️", u"🎉", u"📝", u"🚀", u"☕", u"👍🏻"};
const std::vector<std::u16string> kAsciiWords = {
    u"Excel", u"Word",  u"PDF",  u"v2",   u"2024",  u"memo", u"backup", u"Tool",
    u"A",     u"B-1",   u"No.5", u"test", u"final", u"data", u"CSV",    u"Ver1.2",
    u"(1)",   u"[old]", u"_tmp", u"#3",   u"Q&A",   u"100%", u"OK",     u"README"};
const std::vector<std::u16string> kSeparators = {u"", u"", u" ", u"_", u"-", u"・", u"　"};
const std::vector<std::u16string> kExtensions = {u".xlsx", u".docx", u".pdf", u".txt",
                                                 u".exe",  u".lnk",  u".csv", u""};

// One token of a caption or a path of the kind.
using TokenMaker = std::function<std::u16string(const Dictionary&, Random&)>;

std::u16string Word(const Dictionary& d, Random& r) {
    return Pick(d.words, r);
}
std::u16string HalfWidthWord(const Dictionary& d, Random& r) {
    return Pick(d.halfWidth, r);
}
std::u16string AsciiWord(const Dictionary&, Random& r) {
    return Pick(kAsciiWords, r);
}
using Words = std::vector<std::u16string>;

// A word of one of the lists, each list as likely.
std::u16string PickFrom(std::initializer_list<const Words*> lists, Random& r) {
    return Pick(*lists.begin()[Between(0, static_cast<int>(lists.size()) - 1, r)], r);
}

std::u16string MixedToken(const Dictionary& d, Random& r) {
    return PickFrom({&kAsciiWords, &d.halfWidth, &d.words}, r);
}
std::u16string LatinToken(const Dictionary& d, Random& r) {
    return PickFrom({&kLatinWords, &kSigns, &kEmoji, &kAsciiWords, &d.words, &d.words}, r);
}
std::u16string LatinOnlyToken(const Dictionary&, Random& r) {
    return PickFrom({&kLatinWords, &kSigns, &kAsciiWords}, r);
}

std::u16string Joined(const TokenMaker& token, int most, const Dictionary& d, Random& r) {
    std::u16string text = token(d, r);
    for (int n = Between(1, most, r); n > 1; --n) {
        text += Pick(kSeparators, r);
        text += token(d, r);
    }
    return text;
}

std::u16string PathOf(const TokenMaker& token, const Dictionary& d, Random& r) {
    std::u16string path = OneIn(4, r) ? u"\\\\server\\共有\\" : u"C:\\Users\\user\\Documents\\";
    if (OneIn(3, r)) {
        return u"C:\\Program Files\\" + Pick(kAsciiWords, r) + u"\\" + Pick(kAsciiWords, r) +
               u".exe";
    }
    for (int n = Between(0, 2, r); n > 0; --n) {
        path += token(d, r) + u"\\";
    }
    return path + Joined(token, 2, d, r) + Pick(kExtensions, r);
}

struct Kind {
    const char* name;
    TokenMaker caption;
    TokenMaker path;
    std::optional<std::u16string> (*mustHold)(Random&);  // a token every file holds, if any
    int mostSlots = 40;
    int mostTokens = 3;  // of a caption
};

std::optional<std::u16string> NothingMore(Random&) {
    return std::nullopt;
}
// The characters outside Japanese text that a UTF-8 file of Japanese words was found
// misread over, one of them added to a file.
std::optional<std::u16string> OneOddCharacter(Random& r) {
    static const std::vector<std::u16string> odd = {u"é", u"ü", u"¥", u"\u00A0", u"®",
                                                    u"½", u"²", u"😀", u"©",      u"°"};
    return Pick(odd, r);
}
std::optional<std::u16string> OneLatinSignOrEmoji(Random& r) {
    return PickFrom({&kLatinWords, &kSigns, &kEmoji}, r);
}

// The 40 fields of captions and paths of one file: 1 to 40 slots filled (few more often than
// many, as most panels are partly filled and few characters are the hard case), the others
// empty.
std::vector<std::array<std::u16string, 2>> SlotsOf(const Kind& kind, const Dictionary& d,
                                                   Random& r) {
    std::vector<std::array<std::u16string, 2>> slots(40);
    const int filled = Between(1, Between(1, kind.mostSlots, r), r);
    std::vector<int> order(40);
    for (int i = 0; i < 40; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    std::shuffle(order.begin(), order.end(), r);
    for (int i = 0; i < filled; ++i) {
        auto& slot = slots[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        slot = {Joined(kind.caption, kind.mostTokens, d, r), PathOf(kind.path, d, r)};
    }
    if (const auto extra = kind.mustHold(r)) {
        auto& slot = slots[static_cast<std::size_t>(order[0])];
        slot[static_cast<std::size_t>(Between(0, 1, r))] += *extra;
    }
    return slots;
}

// The file's records in one encoding, or nothing when the encoding cannot hold a field.
std::optional<std::string> FileOf(const std::vector<std::array<std::u16string, 2>>& slots,
                                  bool cp932) {
    std::string bytes;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        bytes += "\"" + std::to_string(i) + "\"";
        for (const std::u16string& field : slots[i]) {
            const std::optional<std::string> encoded =
                cp932 ? brennik::platform::ToCp932(field) : Utf8Of(field);
            if (!encoded) {
                return std::nullopt;
            }
            bytes += ",\"" + *encoded + "\"";
        }
        bytes += "\r\n";
    }
    return bytes;
}

constexpr long kExamples = 5;

struct Count {
    long files = 0;
    long utf8Shaped = 0;  // well-formed as UTF-8: the files where the two readings compete
    long wrong = 0;
    long halfWidthTwins = 0;  // wrong, and the same bytes as a file of half-width katakana
    std::vector<std::string> wrongFiles;  // the first few
};

struct Timing {
    double seconds = 0;
    double bytes = 0;
};

bool WellFormedUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        char32_t c = 0;
        const std::size_t length = brennik::platform::DecodeUtf8(bytes, c);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

// Whether bytes read as code page 932 are ASCII and half-width katakana alone: a UTF-8 file
// that is also a plausible code page 932 one (½ is ﾂｽ, ν is ﾎｽ), read as the latter.
bool HalfWidthTwin(const std::string& bytes) {
    const std::u16string text = brennik::platform::FromCp932(bytes);
    return std::all_of(text.begin(), text.end(),
                       [](char16_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F); });
}

void Read(const std::optional<std::string>& file, brennik::Encoding expected, Count& count,
          Timing& timing) {
    const auto ascii = [](char c) { return (c & 0x80) == 0; };
    if (!file || std::all_of(file->begin(), file->end(), ascii)) {
        return;  // either reading is right
    }
    const auto start = std::chrono::steady_clock::now();
    const brennik::Encoding read = brennik::UnmarkedEncoding(*file);
    timing.seconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timing.bytes += static_cast<double>(file->size());
    ++count.files;
    count.utf8Shaped += WellFormedUtf8(*file);
    if (read != expected) {
        count.halfWidthTwins += expected == brennik::Encoding::Utf8 && HalfWidthTwin(*file);
        if (count.wrong++ < kExamples) {
            count.wrongFiles.push_back(*file);
        }
    }
}

// The lines of a wrongly read file that hold bytes outside ASCII, as UTF-8 for the terminal.
std::string Example(const std::string& file, bool cp932) {
    std::istringstream lines(file);
    std::string example;
    for (std::string line; std::getline(lines, line);) {
        if (std::any_of(line.begin(), line.end(), [](char c) { return c & 0x80; })) {
            line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
            example += example.empty() ? "" : " | ";
            example += cp932 ? Utf8Of(brennik::platform::FromCp932(line)) : line;
        }
    }
    return example;
}

void Measure(const Kind& kind, const Dictionary& d, long files, std::uint64_t seed,
             Timing& timing) {
    Random r(seed);
    Count cp932;
    Count utf8;
    for (long f = 0; f < files; ++f) {
        const auto slots = SlotsOf(kind, d, r);
        Read(FileOf(slots, true), brennik::Encoding::Cp932, cp932, timing);
        Read(FileOf(slots, false), brennik::Encoding::Utf8, utf8, timing);
    }
    for (const auto& [name, count, isCp932] :
         {std::tuple{"code page 932", &cp932, true}, std::tuple{"UTF-8", &utf8, false}}) {
        if (count->files == 0) {
            continue;
        }
        std::printf("%-26s %-14s %7ld files, %6ld well-formed UTF-8, %6ld read wrongly", kind.name,
                    name, count->files, count->utf8Shaped, count->wrong);
        if (count->halfWidthTwins > 0) {
            std::printf(" (%ld of them half-width katakana in code page 932)",
                        count->halfWidthTwins);
        }
        std::printf("\n");
        for (const std::string& file : count->wrongFiles) {
            std::printf("    e.g. %s\n", Example(file, isCp932).c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "/usr/share/mecab/dic/ipadic";
    const long files = argc > 2 ? std::stol(argv[2]) : 100000;
    const std::optional<Dictionary> dictionary = ReadDictionary(folder);
    if (!dictionary) {
        std::fprintf(stderr,
                     "no dictionary in %s (Debian: mecab-ipadic; tools/install-deps.sh bench)\n",
                     folder.string().c_str());
        return 1;
    }
    std::printf("%zu words, %zu half-width readings from %s\n", dictionary->words.size(),
                dictionary->halfWidth.size(), folder.string().c_str());
    const Kind kinds[] = {
        {"words", Word, Word, NothingMore},
        {"half-width katakana", HalfWidthWord, Word, NothingMore},
        {"half-width, ASCII paths", HalfWidthWord, AsciiWord, NothingMore},
        {"one word, ASCII path", Word, AsciiWord, NothingMore, 1, 1},
        {"one half-width word", HalfWidthWord, AsciiWord, NothingMore, 1, 1},
        {"mixed ASCII", MixedToken, MixedToken, NothingMore},
        {"words and one odd letter", Word, Word, OneOddCharacter},
        {"Latin-1, signs, emoji", LatinToken, MixedToken, OneLatinSignOrEmoji},
        {"Latin script only", LatinOnlyToken, LatinOnlyToken, OneLatinSignOrEmoji},
    };
    Timing timing;
    std::uint64_t seed = argc > 3 ? std::stoull(argv[3]) : 20270104;
    for (const Kind& kind : kinds) {
        Measure(kind, *dictionary, files, seed++, timing);
    }
    std::printf("read at %.0f MB/s\n", timing.bytes / timing.seconds / 1e6);
}
