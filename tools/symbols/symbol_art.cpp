/*
 * Turns the art table's text into checked entries, and fills an entry's SVG source with its
 * values. Parsing goes down the lines once, gathering styles in a map and folding them into the
 * entries that name them, so a style must stand above its first use. Filling is a separate step
 * for one source file and one zoom level: placeholders are replaced by values, and a value that
 * names a fragment file starts the same work on that file. Both steps stop at the first fault and
 * hand one message to the caller.
 */
#include "symbol_art.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// Fragments include fragments (a counter its rider, the rider its weapon); deeper than this is a loop.
constexpr int kDeepestFragment = 8;
// DrawingsOf sizes its list by the highest number in the table, so this cap also holds a set to at
// most 10000 records.
constexpr int kHighestArtNumber = 9999;

bool ReadText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// "key=value key=value ..." into `params`; false naming the first word without "=".
bool ParseParams(const QString& text, ArtParams& params, QString& bad) {
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const qsizetype eq = word.indexOf(QLatin1Char('='));
        // Position 0 is refused as well as -1, so "=5" fails like a word without "=". Only the
        // first "=" divides: "a=b=c" gives key a the value "b=c", and "a=" gives it an empty
        // value. A key given twice keeps the last value.
        if (eq <= 0) {
            bad = word;
            return false;
        }
        params.insert(word.left(eq), word.mid(eq + 1));
    }
    return true;
}

// The values of the styles `own` names ("style=a,b", in that order, each already folded), then
// `own`'s other values over them; false naming a style not (yet) defined.
bool FoldStyles(const ArtParams& own, const QMap<QString, ArtParams>& styles, ArtParams& out, QString& bad) {
    for (const QString& style :
         own.value(QStringLiteral("style")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto found = styles.find(style);
        if (found == styles.end()) {
            bad = style;
            return false;
        }
        for (auto it = found->begin(); it != found->end(); ++it) out.insert(it.key(), it.value());
    }
    // The own values go in last, wherever "style" stood on the line. With style a holding w=1 h=1
    // and style b holding w=2, "w=3 style=a,b" ends as w=3 h=1. The key "style" itself is dropped,
    // so a stored style is already flat and needs no further lookup.
    for (auto it = own.begin(); it != own.end(); ++it) {
        if (it.key() != QLatin1String("style")) out.insert(it.key(), it.value());
    }
    return true;
}

bool ParseKind(const QString& word, ArtKind& kind) {
    static const QMap<QString, ArtKind> kinds = {{QStringLiteral("ground"), ArtKind::Ground},
                                                 {QStringLiteral("overlay"), ArtKind::Overlay},
                                                 {QStringLiteral("counter"), ArtKind::Counter},
                                                 {QStringLiteral("picture"), ArtKind::Picture}};
    const auto it = kinds.find(word);
    if (it == kinds.end()) return false;
    kind = it.value();
    return true;
}

QString Lookup(const ArtParams& params, const QString& key, int zoom, bool& found) {
    const QString atZoom = key + QLatin1Char('@') + QString::number(zoom);
    found = true;
    // `found` is reported apart from the value because "key=" in the table gives a legitimate
    // empty value. At zoom 2, "width@2" is taken before "width".
    if (params.contains(atZoom)) return params.value(atZoom);
    if (params.contains(key)) return params.value(key);
    found = false;
    return {};
}

// Fills one source for one zoom level. Fill and Value call each other down through the fragments,
// all with the same values, and return at once on false, so error_ keeps the message of the first
// fault. The parameter map is held by reference and has to outlive the filler.
class Filler {
public:
    Filler(const QString& artDir, const ArtParams& params, int zoom)
        : artDir_(artDir), params_(params), zoom_(zoom) {}

    bool Fill(const QString& file, int depth, QString& out) {
        // The source itself is depth 0, so eight fragments may nest and a ninth fails; a fragment
        // that includes itself ends here too instead of recursing without end.
        if (depth > kDeepestFragment) return Fail(QStringLiteral("fragments nest too deep at ") + file);
        QString text;
        if (!ReadText(artDir_ + QLatin1Char('/') + file, text)) {
            return Fail(QStringLiteral("cannot read ") + file);
        }
        static const QRegularExpression placeholder(
            QStringLiteral("\\{\\{([A-Za-z0-9_]+)(\\*([0-9.]+))?\\}\\}"));
        out.clear();
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += text.mid(from, m.capturedStart() - from);
            from = m.capturedEnd();
            QString value;
            if (!Value(file, m.captured(1), m.captured(3), depth, value)) return false;
            out += value;
        }
        out += text.mid(from);
        // Inserted values are not scanned again, so a "{{" still here came either from a
        // placeholder the pattern does not match, such as {{a-b}}, or from a table value that
        // holds braces itself.
        if (out.contains(QStringLiteral("{{"))) {
            return Fail(QStringLiteral("a malformed placeholder in ") + file);
        }
        return true;
    }

    const QString& Error() const { return error_; }

private:
    bool Fail(const QString& why) {
        error_ = why;
        return false;
    }

    bool Value(const QString& file, const QString& key, const QString& factor, int depth, QString& value) {
        bool found = false;
        const QString raw = Lookup(params_, key, zoom_, found);
        if (!found) return Fail(file + QStringLiteral(" needs a value for ") + key);
        // The factor is handled first, so "none" and "@file" fail as non-numbers when multiplied.
        // For terrain at zoom 1, px is "1.38889" and {{px*2}} gives 2.77778.
        if (!factor.isEmpty()) {
            bool numeric = false;
            const double number = raw.toDouble(&numeric);
            if (!numeric) return Fail(key + QStringLiteral(" is not a number in ") + file);
            value = QString::number(number * factor.toDouble(), 'g', 6);
            return true;
        }
        if (raw == QLatin1String("none")) {
            value.clear();
            return true;
        }
        // The path is taken from the art folder, not from the folder of the including file.
        if (raw.startsWith(QLatin1Char('@'))) return Fill(raw.mid(1), depth + 1, value);
        value = raw;
        return true;
    }

    QString artDir_;
    const ArtParams& params_;
    int zoom_;
    QString error_;
};

// One symbol's line, its styles folded in; false with the reason.
bool ParseEntry(const QStringList& fields, const QMap<QString, ArtParams>& styles, ArtEntry& e,
                QString& why) {
    const auto fail = [&](const QString& reason) {
        why = reason;
        return false;
    };
    if (fields.size() != 6) return fail(QStringLiteral("expected six fields"));
    if (fields[0] == QLatin1String("terrain")) {
        e.set = SymbolSetKind::Terrain;
    } else if (fields[0] == QLatin1String("unit")) {
        e.set = SymbolSetKind::Unit;
    } else {
        return fail(QStringLiteral("unknown set ") + fields[0]);
    }
    bool numeric = false;
    e.number = fields[1].toInt(&numeric);
    if (!numeric || e.number < 0 || e.number > kHighestArtNumber) {
        return fail(QStringLiteral("bad number ") + fields[1]);
    }
    if (!ParseKind(fields[3], e.kind)) return fail(QStringLiteral("unknown kind ") + fields[3]);
    if ((e.kind == ArtKind::Counter || e.kind == ArtKind::Picture) != (e.set == SymbolSetKind::Unit)) {
        return fail(
            QStringLiteral("counters and pictures belong to the unit set, the rest to the terrain set"));
    }
    // A counter also takes the next number for its west-facing twin; starting on even numbers
    // keeps two counters from overlapping halfway.
    if (e.kind == ArtKind::Counter && e.number % 2 != 0) {
        return fail(QStringLiteral("a counter is given by its east-facing, even number"));
    }
    e.name = fields[2];
    // A record holds 25 bytes of name; a counter's twins add " east" and " west".
    const qsizetype room = e.kind == ArtKind::Counter ? 20 : 25;
    if (e.name.isEmpty() || e.name.toLatin1().size() > room) {
        return fail(QStringLiteral("the name is not 1 to %1 characters").arg(room));
    }
    e.source = fields[4];
    if (e.source.isEmpty()) return fail(QStringLiteral("no source"));
    ArtParams own;
    QString bad;
    if (!ParseParams(fields[5], own, bad)) return fail(QStringLiteral("not key=value: ") + bad);
    if (!FoldStyles(own, styles, e.params, bad)) return fail(QStringLiteral("unknown style ") + bad);
    return true;
}

}  // namespace

bool ParseArtTable(const QString& text, std::vector<ArtEntry>& out, QString& error) {
    QMap<QString, ArtParams> styles;
    std::vector<ArtEntry> entries;
    QSet<QString> taken;  // "set:number" of every symbol drawn, the mirrored twins included
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const auto fail = [&](const QString& why) {
            error = QStringLiteral("line %1: ").arg(lineNumber) + why;
            return false;
        };
        // Trimming also takes off the "\r" of a Windows line end.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList fields = line.split(QLatin1Char('|'));
        for (QString& f : fields) f = f.trimmed();

        if (fields[0] == QLatin1String("style")) {
            if (fields.size() != 3 || fields[1].isEmpty()) {
                return fail(QStringLiteral("a style is: style | name | values"));
            }
            ArtParams own;
            QString bad;
            if (!ParseParams(fields[2], own, bad)) return fail(QStringLiteral("not key=value: ") + bad);
            // A style named again gains the new values: long styles run over several lines.
            ArtParams params = styles.value(fields[1]);
            if (!FoldStyles(own, styles, params, bad)) return fail(QStringLiteral("unknown style ") + bad);
            // An entry copies its style's values when it is read, so lines that extend the style
            // further down do not reach the entries above them.
            styles.insert(fields[1], params);
            continue;
        }
        ArtEntry e;
        e.line = lineNumber;
        QString why;
        if (!ParseEntry(fields, styles, e, why)) return fail(why);
        const QString prefix = fields[0] + QLatin1Char(':');
        const int count = e.kind == ArtKind::Counter ? 2 : 1;
        // Counter 6 claims unit:6 and unit:7, so a picture numbered 7 is then refused; terrain:6
        // is a different key and stays free.
        for (int k = 0; k < count; ++k) {
            const QString key = prefix + QString::number(e.number + k);
            if (taken.contains(key)) {
                return fail(QStringLiteral("symbol %1 is drawn twice").arg(e.number + k));
            }
            taken.insert(key);
        }
        entries.push_back(std::move(e));
    }
    // Only a table read to its end reaches `out`; on a fault the caller's list is untouched.
    out = std::move(entries);
    return true;
}

bool FillSvgTemplate(const QString& artDir, const QString& file, const ArtParams& params, int zoom,
                     QString& svg, QString& error) {
    // On failure `svg` may hold the text filled so far, so it is usable only when this returns
    // true.
    Filler filler(artDir, params, zoom);
    if (filler.Fill(file, 0, svg)) return true;
    error = filler.Error();
    return false;
}
