# Building for Windows (x86_64-w64-mingw32) with the pieces scripts/windows/ prepares: Qt for
# Windows is the toolchain; SQLite and libxlsxwriter for Windows lie beside it; the Data folders
# are made by selvano-makedata built for this machine.
set(SELVANO_WINDOWS_PIECES "" CACHE PATH "Folder holding qt6/, sqlite3/ and xlsxwriter/ built for Windows")
set(SELVANO_HOST_MAKEDATA "" CACHE FILEPATH "selvano-makedata built for the machine that builds")
foreach(piece qt6/bin/Qt6Core.dll sqlite3/bin/sqlite3.dll xlsxwriter/bin/libxlsxwriter.dll)
  if(NOT EXISTS ${SELVANO_WINDOWS_PIECES}/${piece})
    message(FATAL_ERROR "SELVANO_WINDOWS_PIECES (${SELVANO_WINDOWS_PIECES}) lacks ${piece}: "
      "prepare it with scripts/windows/prepare-toolchain.sh")
  endif()
endforeach()
if(NOT EXISTS ${SELVANO_HOST_MAKEDATA})
  message(FATAL_ERROR "SELVANO_HOST_MAKEDATA must name selvano-makedata built for this machine")
endif()
set(SELVANO_MAKEDATA ${SELVANO_HOST_MAKEDATA})

# Paths inside the pieces are searched as they are, not below the mingw root.
list(APPEND CMAKE_FIND_ROOT_PATH ${SELVANO_WINDOWS_PIECES})
set(SQLite3_INCLUDE_DIR ${SELVANO_WINDOWS_PIECES}/sqlite3/include CACHE PATH "")
set(SQLite3_LIBRARY ${SELVANO_WINDOWS_PIECES}/sqlite3/lib/libsqlite3.dll.a CACHE FILEPATH "")
# The .pc file names the folder it was built in: the prefix is taken from where it lies now.
set(ENV{PKG_CONFIG_LIBDIR} ${SELVANO_WINDOWS_PIECES}/xlsxwriter/lib/pkgconfig)
set(PKG_CONFIG_ARGN --define-prefix)

# The tests run under Wine: those that need no X display, the rules of every folder and the
# pages that write documents. The others build but are not registered.
set(SELVANO_WINDOWS_TESTS
  tst_database tst_directconnection
  tst_conversions
  tst_catalogue tst_partners tst_products
  tst_amountinwords tst_invoices tst_invoicetotals
  tst_receptionrules tst_receptions tst_deliveries tst_regularisations tst_productstock tst_invoicestock
  tst_stockreports
  tst_balances tst_margin tst_operations tst_payments tst_positions
  tst_documentjournals tst_fiscalstates tst_journalperiod tst_treasuryjournals
  tst_backups tst_fileinitialisation tst_yearclosing
  tst_screenfonts
  tst_installation tst_setupwindow tst_reinstall)

# What the programs need beside them at run time.
function(selvano_runtime_file variable name)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name} OUTPUT_VARIABLE path
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path ${path} REALPATH)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${name} not found beside the Windows compiler")
  endif()
  set(${variable} ${path} PARENT_SCOPE)
endfunction()
selvano_runtime_file(libstdcxx libstdc++-6.dll)
selvano_runtime_file(libgcc libgcc_s_seh-1.dll)
selvano_runtime_file(winpthread libwinpthread-1.dll)
selvano_runtime_file(zlib zlib1.dll)
set(qt_bin ${SELVANO_WINDOWS_PIECES}/qt6/bin)
set(qt_plugins ${SELVANO_WINDOWS_PIECES}/qt6/plugins)
set(SELVANO_WINDOWS_GUI_DLLS ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll ${libstdcxx}
  ${libgcc} ${winpthread})
set(SELVANO_WINDOWS_APP_DLLS ${SELVANO_WINDOWS_GUI_DLLS} ${qt_bin}/Qt6PrintSupport.dll
  ${SELVANO_WINDOWS_PIECES}/sqlite3/bin/sqlite3.dll ${SELVANO_WINDOWS_PIECES}/xlsxwriter/bin/libxlsxwriter.dll
  ${zlib})
# Qt's French texts come from this machine's Qt: a translation is the same file on every system.
find_file(SELVANO_QTBASE_FR qtbase_fr.qm PATHS ${QT_HOST_PATH}/share/qt6/translations NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# A computer that lacks a face the windows name gets a free one of the same widths from here
# (Debian's fonts-liberation2 and fonts-dejavu-core); no font file is kept in the sources.
find_file(SELVANO_FONT_SANS LiberationSans-Regular.ttf PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(SELVANO_FONT_SANS_BOLD LiberationSans-Bold.ttf PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(SELVANO_FONT_WIDE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(SELVANO_FONT_WIDE_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(SELVANO_WINDOWS_FONTS ${SELVANO_FONT_SANS} ${SELVANO_FONT_SANS_BOLD} ${SELVANO_FONT_WIDE}
  ${SELVANO_FONT_WIDE_BOLD})
set(SELVANO_WINDOWS_QT_CONF ${CMAKE_BINARY_DIR}/qt.conf)
# Plugins beside the program; translations in a folder of their own.
file(WRITE ${SELVANO_WINDOWS_QT_CONF} "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
set(SELVANO_WINDOWS_RUNTIME_FILES ${SELVANO_WINDOWS_APP_DLLS} ${qt_plugins}/platforms/qwindows.dll
  ${qt_plugins}/styles/qwindowsvistastyle.dll ${SELVANO_QTBASE_FR} ${SELVANO_WINDOWS_FONTS}
  ${SELVANO_WINDOWS_QT_CONF})

# The commands that put beside a program in folder what it needs at run time: its DLLs, the
# platform and style plugins (printing is inside Qt6PrintSupport.dll on Windows), Qt's French
# texts, and for the application the fonts to fall back on.
function(selvano_windows_runtime_commands folder kind result)
  if(kind STREQUAL "APPLICATION")
    set(dlls ${SELVANO_WINDOWS_APP_DLLS})
  else()
    set(dlls ${SELVANO_WINDOWS_GUI_DLLS})
  endif()
  set(commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/platforms ${folder}/styles ${folder}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${SELVANO_WINDOWS_QT_CONF} ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_plugins}/platforms/qwindows.dll ${folder}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_plugins}/styles/qwindowsvistastyle.dll ${folder}/styles
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SELVANO_QTBASE_FR} ${folder}/translations)
  if(kind STREQUAL "APPLICATION")
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/fonts
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SELVANO_WINDOWS_FONTS} ${folder}/fonts)
  endif()
  set(${result} ${commands} PARENT_SCOPE)
endfunction()

# The tests run under Wine through a wrapper that knows where the DLLs and fonts are.
function(wine_path variable)
  set(paths)
  foreach(path ${ARGN})
    string(REPLACE "/" "\\" path "Z:${path}")
    list(APPEND paths ${path})
  endforeach()
  set(${variable} "${paths}" PARENT_SCOPE)
endfunction()
if(SELVANO_TESTS)
  set(SELVANO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
  # The fonts the application folder carries, for the test of the screen fonts.
  set(SELVANO_WINDOWS_TEST_FONTS ${CMAKE_BINARY_DIR}/fonts)
  file(COPY ${SELVANO_WINDOWS_FONTS} DESTINATION ${SELVANO_WINDOWS_TEST_FONTS})
  foreach(dll ${SELVANO_WINDOWS_APP_DLLS})
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND dll_folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES dll_folders)
  wine_path(SELVANO_WINE_PATH ${dll_folders})
  # The offscreen platform of the tests sees only the faces Wine gives every program: a computer
  # without the faces the windows name.
  wine_path(SELVANO_WINE_FONTS /usr/share/wine/fonts)
  set(SELVANO_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
  configure_file(${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.in ${SELVANO_WINE_RUN} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SELVANO_WINE_RUN})
endif()

# Called once every target exists: the two programs are window programs, without a console.
function(selvano_windows_programs)
  set_target_properties(Selvano-v18 selvano-setup PROPERTIES WIN32_EXECUTABLE ON)
  if(SELVANO_TESTS)
    target_compile_definitions(tst_screenfonts PRIVATE SELVANO_FALLBACK_FONTS="${SELVANO_WINDOWS_TEST_FONTS}")
    # Another program's locks, under Windows' locking. The kills of the same test come sooner than
    # a program started under Wine (about a second) begins its work, so they run on Linux only.
    set_target_properties(tst_receptionfaults PROPERTIES EXCLUDE_FROM_ALL OFF)
    add_test(NAME stock/tst_receptionfaults COMMAND tst_receptionfaults lockedFileStoresNothing)
    set_tests_properties(stock/tst_receptionfaults PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    # The program itself on the windows platform, on a virtual screen: login, then the main window.
    add_test(NAME windows/program_under_wine COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows/program-under-wine.sh
      ${SELVANO_WINE_RUN} ${CMAKE_BINARY_DIR}/selvano-setup/DataFile)
    set_tests_properties(windows/program_under_wine PROPERTIES TIMEOUT 300)
  endif()
endfunction()
