#include <QTest>
class HelpViewerTest : public QObject { Q_OBJECT };
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
