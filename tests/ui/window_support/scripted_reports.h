#pragma once
// A turn report and a victory screen that show nothing: they keep what they were asked to show and
// answer from a script (1 when it is empty), so a window test never blocks on them.

#include <deque>
#include <string>
#include <vector>

#include "model/battle_state.h"
#include "ui/report_dialogs.h"

class ScriptedReports : public ReportDialogs {
  public:
    int32_t ShowTurnReport() override {
        turnReports.push_back(DialogParam);
        if (turnReportAnswers.empty()) return 1;
        const int32_t answer = turnReportAnswers.front();
        turnReportAnswers.pop_front();
        return answer;
    }
    int32_t ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound) override {
        victoryScreens.push_back(headline + "|" + text + "|" + std::to_string(sound));
        return 1;
    }
    std::deque<int32_t> turnReportAnswers;
    std::vector<int32_t> turnReports;  // DialogParam of each
    std::vector<std::string> victoryScreens;
};
