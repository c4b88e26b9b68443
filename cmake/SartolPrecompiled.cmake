# Precompiled headers: the library headers most sources include, parsed once per kind of
# target instead of once per source. Three kinds, each wider than the one before:
#   HEADLESS  the standard library, Qt Core/Gui and pugixml: the layers that never show a window
#   WIDGETS   HEADLESS and the Qt widgets: the window layers (*_gui) and the window benchmarks
#   TESTS     WIDGETS, GoogleTest, GoogleMock and QtTest: the test programs
# Only library headers go in: a project header here would let a lower layer use a higher
# layer's code without the include that cmake/SartolLayers.cmake refuses.
# Each kind's header is made by a target of its own that compiles nothing else, and the
# targets of that kind reuse it, so they wait for the header only, not for one another.
# GCC takes a header only under the flags and definitions it was made with (otherwise it
# parses the plain headers, and -Winvalid-pch, which CMake adds, says so): the maker links
# the same libraries as its users, in the same folder (Qt's test definitions name it), and
# every target compiles with -fPIC, which Qt asks of its users.
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that every source includes
# what it uses.

set(SARTOL_PCH_HEADLESS
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <stdexcept>
  <string> <string_view> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QLocale> <QMap> <QObject> <QPointer> <QRegularExpression> <QSet> <QSettings> <QString>
  <QStringList> <QTimer> <QVariant>
  <QColor> <QImage> <QPainter> <QPointF> <QPolygonF>
  <pugixml.hpp>)

set(SARTOL_PCH_WIDGETS ${SARTOL_PCH_HEADLESS}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGridLayout>
  <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMdiArea>
  <QMdiSubWindow> <QMouseEvent> <QPlainTextEdit> <QPushButton> <QStatusBar> <QToolBar>
  <QTreeWidget> <QVBoxLayout> <QWidget>)

set(SARTOL_PCH_TESTS ${SARTOL_PCH_WIDGETS}
  <gtest/gtest.h> <gmock/gmock.h> <QSignalSpy> <QTemporaryDir> <QTest>)

# sartol_precompile_maker(<kind> <libraries the users link>...)
function(sartol_precompile_maker kind)
  string(TOLOWER "sartol_pch_${kind}" maker)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${maker}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header is made here.\n")
  add_library(${maker} OBJECT ${source})
  set_target_properties(${maker} PROPERTIES AUTOMOC OFF AUTORCC OFF UNITY_BUILD OFF)
  target_link_libraries(${maker} PRIVATE ${ARGN})
  target_precompile_headers(${maker} PRIVATE ${SARTOL_PCH_${kind}})
  set_property(GLOBAL PROPERTY SARTOL_PCH_MAKER_${kind} ${maker})
endfunction()

# sartol_precompile(<target> <HEADLESS|WIDGETS|TESTS>)
function(sartol_precompile target kind)
  get_property(maker GLOBAL PROPERTY SARTOL_PCH_MAKER_${kind})
  target_precompile_headers(${target} REUSE_FROM ${maker})
endfunction()
