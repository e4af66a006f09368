#pragma once
// The Qt tests of the map view play on the program folder's battles: its scenarios and symbol sets
// copied into a temporary folder (a load writes the terrain masks beside the sets), loaded as a new
// battle is, with every unit and camp shown.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <filesystem>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/visibility.h"

inline std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).data());
}

// Copies every file of the program folder's scenarios folder into `to`.
inline bool CopyScenarios(const QString& gameDir, const QString& to) {
    const QDir from(gameDir + QStringLiteral("/scenarios"));
    const QStringList files = from.entryList(QDir::Files);
    if (files.isEmpty()) return false;
    for (const QString& f : files) {
        if (!QFile::copy(from.filePath(f), to + QLatin1Char('/') + f)) return false;
    }
    return true;
}

// Loads a scenario of the folder as Start New Battle does and shows everything on the map.
inline bool LoadTestBattle(const QString& folder, const QString& scenario) {
    if (!LoadNewBattle(PathOf(folder + QLatin1Char('/') + scenario))) return false;
    VisibilityAlways = 1;
    UpdateVisibility();
    return true;
}

// The first `size` pixels of an image, as 32-bit colours for comparing and saving.
inline QImage Visible(const QImage& image, QSize size) {
    return image.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
}

// The number of pixels in which two images of one size differ; the first at `first`.
inline int CountDifferences(const QImage& a, const QImage& b, QPoint& first) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (count++ == 0) first = QPoint(x, y);
            }
        }
    }
    return count;
}
