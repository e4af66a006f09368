/*
 * Reads the recipe text into a SoundRecipe, refusing the first thing that does not fit.
 * ParseSoundRecipe splits the text into lines and feeds them in order to a RecipeParser, which
 * cuts comments, splits words and sends each line to the voice, the echo or the single-value
 * settings. Values pass through shared helpers that check both form and range, so a field is set
 * only within its limits. Rules that span several lines wait for Finish, and the caller's recipe
 * is replaced only after that succeeds.
 */
#include "tools/sounds/sound_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <sstream>

namespace {

constexpr double kHighestHz = 10000;  // below the 11025 Hz the files can carry

// The words are views into the line, so the text must outlive them. A carriage return counts as a
// blank, which lets files with CRLF line ends parse the same.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        // Trailing blanks leave end equal to at, and no empty word may come out of that.
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Keeps empty parts, unlike SplitWords: "900," gives "900" and "", and an empty text gives one
// empty part. Number lists and curves thus refuse a stray comma, because an empty part is not a
// number.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (true) {
        const size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return parts;
}

// Accepts the text only if all of it is one finite number. The end check refuses "12ms"; the
// finite check is needed because from_chars reads "nan" and "inf" as numbers. On failure `out` may
// already have been written, so callers pass a local.
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    // from_chars takes a minus sign but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

// Notes are tried first, so "A4" becomes 440 and "440" falls through to the plain number.
bool ParseFrequency(std::string_view text, double& out) {
    if (auto note = NoteFrequency(text)) {
        out = *note;
        return true;
    }
    return ParseNumber(text, out);
}

// Which voices take a key.
enum KindMask : unsigned {
    kNoise = 1u << static_cast<int>(VoiceKind::Noise),
    kTone = 1u << static_cast<int>(VoiceKind::Tone),
    kBrass = 1u << static_cast<int>(VoiceKind::Brass),
    kPluck = 1u << static_cast<int>(VoiceKind::Pluck),
    kMetal = 1u << static_cast<int>(VoiceKind::Metal),
    kAll = kNoise | kTone | kBrass | kPluck | kMetal,
};

struct KeyRule {
    const char* key;
    unsigned kinds;
};

// The gate a key must pass before VoiceKey sees its value. A new key needs both a row here and a
// branch there: without the row Voice refuses it, without the branch VoiceKey does. 'notes' is the
// exception, as Voice handles it itself.
constexpr KeyRule kKeyRules[] = {
    {"at", kAll},
    {"every", kAll},
    {"count", kAll},
    {"jitter", kAll},
    {"vary", kAll},
    {"detune", kAll},
    {"gain", kAll},
    {"seed", kAll},
    {"attack", kNoise | kTone | kPluck | kMetal},
    {"hold", kNoise | kTone | kPluck | kMetal},
    {"decay", kNoise | kTone | kPluck | kMetal},
    {"len", kNoise | kTone | kPluck | kMetal},
    {"release", kNoise | kTone | kPluck | kMetal},
    {"lp", kAll},
    {"hp", kAll},
    {"bp", kAll},
    {"q", kAll},
    {"freq", kTone | kPluck | kMetal},
    {"wave", kTone},
    {"vowel", kTone},
    {"vib", kTone | kBrass},
    {"vibdepth", kTone | kBrass},
    {"trem", kTone},
    {"tremdepth", kTone},
    {"beat", kBrass},
    {"legato", kBrass},
    {"bright", kBrass | kPluck},
    {"notes", kBrass},
    {"ratios", kMetal},
};

const char* KindName(VoiceKind kind) {
    switch (kind) {
        case VoiceKind::Noise:
            return "noise";
        case VoiceKind::Tone:
            return "tone";
        case VoiceKind::Brass:
            return "brass";
        case VoiceKind::Pluck:
            return "pluck";
        case VoiceKind::Metal:
            return "metal";
    }
    return "?";
}

// Searches by KindName, so that each kind's spelling is kept in one place for reading and for
// messages.
std::optional<VoiceKind> KindOfWord(std::string_view word) {
    for (VoiceKind kind :
         {VoiceKind::Noise, VoiceKind::Tone, VoiceKind::Brass, VoiceKind::Pluck, VoiceKind::Metal}) {
        if (word == KindName(kind)) return kind;
    }
    return std::nullopt;
}

// Holds the state of one parse. Call Line for the lines in order, stop at the first false and read
// Error; after the last line call Finish. The recipe is held by reference and must outlive the
// parser, and after a failure it may be partly filled.
class RecipeParser {
public:
    explicit RecipeParser(SoundRecipe& recipe) : recipe_(recipe) {}

    bool Line(int32_t lineNumber, std::string_view line);
    bool Finish();
    const std::string& Error() const { return error_; }

private:
    // Returns false so that a check can report and leave in one statement; the false then passes
    // up unchanged to ParseSoundRecipe.
    bool Fail(const std::string& message) {
        std::ostringstream text;
        text << "line " << lineNumber_ << ": " << message;
        error_ = text.str();
        return false;
    }
    bool Number(std::string_view key, std::string_view text, double low, double high, double& out);
    bool Whole(std::string_view key, std::string_view text, int32_t low, int32_t high, int32_t& out);
    bool FrequencyCurve(std::string_view key, std::string_view text, Curve& out);
    bool NumberList(std::string_view key, std::string_view text, double low, double high,
                    std::vector<double>& out);
    bool Notes(std::span<const std::string_view> words, SoundVoice& voice);
    bool Voice(VoiceKind kind, std::span<const std::string_view> words);
    bool VoiceKey(std::string_view key, std::string_view value, SoundVoice& voice);
    bool Echo(std::span<const std::string_view> words);

    SoundRecipe& recipe_;
    int32_t lineNumber_ = 0;
    std::string error_;
    // Whether each word has been seen. The values cannot tell, since a given one may equal the
    // default: a second 'peak -3' is still refused.
    bool haveLength_ = false, haveLasts_ = false, havePeak_ = false, haveDrive_ = false;
};

// Both bounds are allowed values. `out` is written only on success, so a refused value leaves the
// field at its default.
bool RecipeParser::Number(std::string_view key, std::string_view text, double low, double high, double& out) {
    double value = 0;
    if (!ParseNumber(text, value))
        return Fail("'" + std::string(key) + "' needs a number, not '" + std::string(text) + "'");
    if (value < low || value > high) {
        std::ostringstream message;
        message << "'" << key << "' " << text << " is outside " << low << " .. " << high;
        return Fail(message.str());
    }
    out = value;
    return true;
}

bool RecipeParser::Whole(std::string_view key, std::string_view text, int32_t low, int32_t high,
                         int32_t& out) {
    double value = 0;
    if (!Number(key, text, low, high, value)) return false;
    // Checked on the parsed value and not on the spelling, so "1e3" is 1000 while "12.5" is
    // refused. The range check before it, with int32_t bounds, keeps the cast below from
    // overflowing.
    if (value != std::floor(value)) return Fail("'" + std::string(key) + "' needs a whole number");
    out = static_cast<int32_t>(value);
    return true;
}

// Frequencies, or breakpoints "value@ms,...", ascending in time.
bool RecipeParser::FrequencyCurve(std::string_view key, std::string_view text, Curve& out) {
    out.points.clear();
    const auto items = SplitOn(text, ',');
    for (std::string_view item : items) {
        const size_t at = item.find('@');
        CurvePoint point{0, 0};
        // A lone value needs no time and stays at 0 ms. With several items each must have one, so
        // "900,300@50" is refused.
        if (at == std::string_view::npos) {
            if (items.size() > 1) return Fail("'" + std::string(key) + "' breakpoints need value@ms");
        } else if (!Number(key, item.substr(at + 1), 0, kLongestSoundMs, point.ms)) {
            return false;
        }
        // Without an '@', `at` is npos and substr takes the whole item.
        if (!ParseFrequency(item.substr(0, at), point.value)) {
            return Fail("'" + std::string(key) + "' needs a frequency or a note, not '" +
                        std::string(item.substr(0, at)) + "'");
        }
        // Checked after notes are resolved, so they obey the same limits. The lower bound keeps
        // values above zero, as a glide even in octaves requires. The message spells out
        // kHighestHz's value, so change both together.
        if (point.value < 1 || point.value > kHighestHz) {
            return Fail("'" + std::string(key) + "' frequency outside 1 .. 10000 Hz");
        }
        // Two breakpoints may share a time; only a step backwards is refused.
        if (!out.points.empty() && point.ms < out.points.back().ms) {
            return Fail("'" + std::string(key) + "' breakpoints must go forward in time");
        }
        out.points.push_back(point);
    }
    return true;
}

bool RecipeParser::NumberList(std::string_view key, std::string_view text, double low, double high,
                              std::vector<double>& out) {
    // Drops the defaults first, so that a given 'at' replaces the single sounding at 0 and given
    // 'ratios' replace a metal voice's own set instead of adding to them.
    out.clear();
    for (std::string_view item : SplitOn(text, ',')) {
        double value = 0;
        if (!Number(key, item, low, high, value)) return false;
        out.push_back(value);
    }
    return true;
}

// Takes all the words left on the line, which is why 'notes' has to be the last key: in "notes
// C5:1 gain -6" the word "gain" has no colon and is refused as a note.
bool RecipeParser::Notes(std::span<const std::string_view> words, SoundVoice& voice) {
    if (words.empty()) return Fail("'notes' needs at least one note");
    for (std::string_view word : words) {
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos)
            return Fail("a note is name:beats, not '" + std::string(word) + "'");
        BrassNote note{0, 0};
        const std::string_view name = word.substr(0, colon);
        // A rest skips the lookup and keeps frequency 0, but still needs its beats.
        if (name != "-") {
            const auto hz = NoteFrequency(name);
            if (!hz) return Fail("'" + std::string(name) + "' is not a note");
            note.frequency = *hz;
        }
        if (!Number("notes", word.substr(colon + 1), 0.01, 64, note.beats)) return false;
        voice.notes.push_back(note);
    }
    return true;
}

// Stores one value in the voice, with the range for that key. Voice has already checked that the
// kind takes the key and that it is not a repeat, so neither is tested here.
bool RecipeParser::VoiceKey(std::string_view key, std::string_view value, SoundVoice& voice) {
    const double kLong = kLongestSoundMs;
    if (key == "at") return NumberList(key, value, 0, kLong, voice.atMs);
    // The minimum of 1 leaves 0 to mean "not given", which Voice relies on when it checks 'count'.
    if (key == "every") return Number(key, value, 1, kLong, voice.everyMs);
    if (key == "count") return Whole(key, value, 1, 1000, voice.count);
    if (key == "jitter") return Number(key, value, 0, 1000, voice.jitterMs);
    if (key == "vary") return Number(key, value, 0, 40, voice.varyDb);
    if (key == "detune") return Number(key, value, 0, 2400, voice.detuneCents);
    if (key == "gain") return Number(key, value, -90, 0, voice.gainDb);
    if (key == "seed") {
        // The upper limit fits an int32_t, so Whole can read it, and the lower limit of 0 keeps
        // the widening to unsigned from wrapping.
        int32_t seed = 0;
        if (!Whole(key, value, 0, 1000000000, seed)) return false;
        voice.seed = static_cast<uint64_t>(seed);
        return true;
    }
    if (key == "attack") return Number(key, value, 0, kLong, voice.attackMs);
    if (key == "hold") return Number(key, value, 0, kLong, voice.holdMs);
    if (key == "decay") return Number(key, value, 1, kLong, voice.decayMs);
    if (key == "len") return Number(key, value, 1, kLong, voice.lengthMs);
    if (key == "release") return Number(key, value, 0, 2000, voice.releaseMs);
    if (key == "lp") return FrequencyCurve(key, value, voice.lowPass);
    if (key == "hp") return FrequencyCurve(key, value, voice.highPass);
    if (key == "bp") return FrequencyCurve(key, value, voice.bandPass);
    if (key == "q") return Number(key, value, 0.1, 50, voice.q);
    if (key == "freq") return FrequencyCurve(key, value, voice.frequency);
    if (key == "wave") {
        if (value == "sine")
            voice.wave = Waveform::Sine;
        else if (value == "tri")
            voice.wave = Waveform::Triangle;
        else if (value == "saw")
            voice.wave = Waveform::Saw;
        else if (value == "square")
            voice.wave = Waveform::Square;
        else
            return Fail("'wave' is sine, tri, saw or square, not '" + std::string(value) + "'");
        return true;
    }
    if (key == "vowel") {
        if (value.size() != 1 || std::string_view("aeiou").find(value[0]) == std::string_view::npos) {
            return Fail("'vowel' is one of a, e, i, o, u");
        }
        voice.vowel = value[0];
        return true;
    }
    if (key == "vib") return Number(key, value, 0, 40, voice.vibratoHz);
    if (key == "vibdepth") return Number(key, value, 0, 1200, voice.vibratoCents);
    if (key == "trem") return Number(key, value, 0, 60, voice.tremoloHz);
    if (key == "tremdepth") return Number(key, value, 0, 1, voice.tremoloDepth);
    if (key == "beat") return Number(key, value, 10, 5000, voice.beatMs);
    if (key == "legato") return Number(key, value, 0.1, 1, voice.legato);
    // The limit depends on the kind, so voice.kind must be set before any key is read.
    if (key == "bright") return Number(key, value, 0, voice.kind == VoiceKind::Pluck ? 1 : 4, voice.bright);
    if (key == "ratios") return NumberList(key, value, 0.1, 40, voice.ratios);
    return Fail("unknown key '" + std::string(key) + "'");
}

// Reads the pairs of key and value after the kind word. The voice is built locally and joins the
// recipe only once the whole line has passed.
bool RecipeParser::Voice(VoiceKind kind, std::span<const std::string_view> words) {
    SoundVoice voice;
    voice.kind = kind;
    voice.line = lineNumber_;
    // Defaults that differ by kind are set before the keys are read, so that a 'decay' or 'ratios'
    // on the line overrides them.
    if (kind == VoiceKind::Pluck) voice.decayMs = 300;
    if (kind == VoiceKind::Metal) voice.ratios = {1.0, 2.756, 5.404, 8.933};
    std::vector<std::string_view> seen;
    for (size_t i = 1; i < words.size(); i += 2) {
        const std::string_view key = words[i];
        const KeyRule* rule = nullptr;
        for (const KeyRule& r : kKeyRules) {
            if (key == r.key) rule = &r;
        }
        if (rule == nullptr) return Fail("unknown key '" + std::string(key) + "'");
        if ((rule->kinds & (1u << static_cast<int>(kind))) == 0) {
            return Fail("a " + std::string(KindName(kind)) + " voice takes no '" + std::string(key) + "'");
        }
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            return Fail("'" + std::string(key) + "' given twice");
        }
        seen.push_back(key);
        if (key == "notes") {
            // Comes before the check for a missing value: with nothing after 'notes' the span is
            // empty and Notes gives its own message.
            if (!Notes(words.subspan(i + 1), voice)) return false;
            break;
        }
        if (i + 1 >= words.size()) return Fail("'" + std::string(key) + "' has no value");
        if (!VoiceKey(key, words[i + 1], voice)) return false;
    }
    // Needs between keys are checked after the loop, so the keys can come in any order: 'count'
    // may stand before 'every'.
    if (kind == VoiceKind::Brass && voice.notes.empty()) return Fail("a brass voice needs 'notes'");
    if ((kind == VoiceKind::Tone || kind == VoiceKind::Pluck || kind == VoiceKind::Metal) &&
        !voice.frequency.Given()) {
        return Fail("a " + std::string(KindName(kind)) + " voice needs 'freq'");
    }
    if (voice.count > 1 && voice.everyMs <= 0) return Fail("'count' needs 'every'");
    recipe_.voices.push_back(std::move(voice));
    return true;
}

bool RecipeParser::Echo(std::span<const std::string_view> words) {
    if (recipe_.echo) return Fail("'echo' given twice");
    SoundEcho echo;
    // Kept apart from delayMs because 'delay' has no usable default: 0 lies below the allowed
    // range.
    bool haveDelay = false;
    for (size_t i = 1; i < words.size(); i += 2) {
        const std::string_view key = words[i];
        if (i + 1 >= words.size()) return Fail("'" + std::string(key) + "' has no value");
        const std::string_view value = words[i + 1];
        bool ok = true;
        if (key == "delay") {
            ok = Number(key, value, 1, 5000, echo.delayMs);
            haveDelay = true;
        } else if (key == "gain") {
            // At most -1, so that each repeat is quieter than the one before: the mix multiplies
            // this by the repeat's number, giving -9 and -18 dB for two repeats at -9.
            ok = Number(key, value, -60, -1, echo.gainDb);
        } else if (key == "repeats") {
            ok = Whole(key, value, 1, 20, echo.repeats);
        } else if (key == "lp") {
            ok = Number(key, value, 50, kHighestHz, echo.lowPassHz);
        } else {
            return Fail("'echo' takes no '" + std::string(key) + "'");
        }
        if (!ok) return false;
    }
    if (!haveDelay) return Fail("'echo' needs 'delay'");
    recipe_.echo = echo;
    return true;
}

// Handles one line and leaves its number behind for Fail and for the voice. Blank lines and pure
// comments succeed without effect.
bool RecipeParser::Line(int32_t lineNumber, std::string_view line) {
    lineNumber_ = lineNumber;
    // A comment starts at a '#' that begins a word, so that sharps like "F#4" stay notes.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line = line.substr(0, i);
            break;
        }
    }
    const auto words = SplitWords(line);
    if (words.empty()) return true;
    const std::string_view word = words[0];
    if (auto kind = KindOfWord(word)) return Voice(*kind, words);
    if (word == "echo") return Echo(words);
    if (word == "length" || word == "lasts" || word == "peak" || word == "drive") {
        if (words.size() != 2) return Fail("'" + std::string(word) + "' takes one value");
        // A reference, so that the test and the mark below act on the flag of the word at hand.
        bool& given = word == "length"  ? haveLength_
                      : word == "lasts" ? haveLasts_
                      : word == "peak"  ? havePeak_
                                        : haveDrive_;
        if (given) return Fail("'" + std::string(word) + "' given twice");
        given = true;
        if (word == "length") return Whole(word, words[1], 0, kLongestSoundMs, recipe_.lengthMs);
        if (word == "lasts") return Whole(word, words[1], 1, kLongestSoundMs, recipe_.lastsMs);
        if (word == "drive") return Number(word, words[1], 0, 30, recipe_.driveDb);
        return Number(word, words[1], -40, 0, recipe_.peakDb);
    }
    return Fail("unknown word '" + std::string(word) + "'");
}

// Checks what no single line can show. Its messages carry no line number, as they concern the
// recipe as a whole. Returning error_.empty() works because the caller stops at the first failed
// Line, so error_ is still empty on entry.
bool RecipeParser::Finish() {
    if (!haveLength_)
        error_ = "no 'length'";
    else if (haveLasts_ && recipe_.lengthMs != 0)
        error_ = "'lasts' is only for a sound of length 0";
    else if (recipe_.lengthMs == 0 && !recipe_.voices.empty() && !haveLasts_) {
        error_ = "a sound of length 0 with voices needs 'lasts'";
    }
    return error_.empty();
}

}  // namespace

bool ParseSoundRecipe(std::string_view text, SoundRecipe& out, std::string& error) {
    // Parsed into a local so that a refusal leaves the caller's recipe as it was.
    SoundRecipe recipe;
    RecipeParser parser(recipe);
    int32_t lineNumber = 0;
    for (std::string_view line : SplitOn(text, '\n')) {
        ++lineNumber;
        if (!parser.Line(lineNumber, line)) {
            error = parser.Error();
            return false;
        }
    }
    if (!parser.Finish()) {
        error = parser.Error();
        return false;
    }
    out = std::move(recipe);
    return true;
}

// A positive length wins. Otherwise 'lasts' decides, and without it the file is the short silent
// one; the default length of -1 also falls through to these.
int32_t RecipeFileMs(const SoundRecipe& recipe) {
    if (recipe.lengthMs > 0) return recipe.lengthMs;
    return recipe.lastsMs > 0 ? recipe.lastsMs : kSilentFileMs;
}
