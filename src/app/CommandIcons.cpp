/*
 * Maps command and object-tree keys to an icon description in one fixed table. Each row pairs a
 * key with a theme icon name and the name of a standard picture, as the column heads say. Keys are
 * handler names as they stand, some followed by an index in brackets. commandKey and nodeKey build
 * keys spelled the same way as the table's keys, and find looks a key up, falling back to the key
 * without its bracketed index. rows() gives the whole table in its written order.
 */
#include "app/CommandIcons.h"

namespace CommandIcons {

namespace {

// clang-format off
const std::vector<Row> Rows = {
    // key                                  theme name                                  standard picture
    // File menu, main toolbar, file navigator
    {"mnuconvert",                          "text-xml",                                 "SP_FileIcon"},
    {"mnuFileNew",                          "document-new",                             "SP_FileIcon"},
    {"mnuFileOpen",                         "document-open",                            "SP_DialogOpenButton"},
    {"mnuFileAdd",                          "list-add",                                 "SP_FileDialogNewFolder"},
    {"mnuFileSave",                         "document-save",                            "SP_DialogSaveButton"},
    {"mnuFileSaveAs",                       "document-save-as",                         "SP_DialogSaveButton"},
    {"mnuSplit",                            "split",                                    "SP_FileDialogListView"},
    {"mnuUnion",                            "merge",                                    "SP_FileDialogDetailedView"},
    {"mnuGNSS",                             "gps",                                      "SP_DriveNetIcon"},
    {"saveAllxml",                          "text-xml",                                 "SP_FileIcon"},
    {"mnuAcadexp",                          "x-office-drawing",                         "SP_DriveFDIcon"},
    {"mnuImportSHP",                        "add-placemark",                            "SP_ArrowDown"},
    {"mnuImportSHPproj",                    "document-import",                          "SP_ArrowDown"},
    {"mnuImportSHPprojNew",                 "document-import",                          "SP_ArrowDown"},
    {"mnuImportSHPprojFolder",              "document-import",                          "SP_ArrowDown"},
    {"mnuKonvShpin4",                       "document-export",                          "SP_ArrowUp"},
    {"mnuAcadexpShp",                       "x-office-drawing",                         "SP_DriveFDIcon"},
    {"mnuLoadAutomat",                      "edit-select-all",                          "SP_FileDialogContentsView"},
    {"mnuOption",                           "configure",                                "SP_FileDialogInfoView"},
    {"mnuFileHistori",                      "document-open-recent",                     "SP_FileIcon"},
    {"mnuFileExit",                         "application-exit",                         "SP_DialogCloseButton"},
    {"MDIfrmMain.OpenFileGroup",            "document-open-folder",                     "SP_DirOpenIcon"},
    {"MDIfrmMain.CloseCurrentProj",         "document-close",                           "SP_DialogCloseButton"},
    {"Init.CloseAllProj",                   "edit-clear-all",                           "SP_DialogResetButton"},
    {"MDIfrmMain.SaveAll",                  "document-save-all",                        "SP_DialogSaveButton"},
    {"MDIfrmMain.SplitProj",                "split",                                    "SP_FileDialogListView"},
    {"MDIfrmMain.UnionProj",                "merge",                                    "SP_FileDialogDetailedView"},
    // Edit menu
    {"mnuDublCurRecord",                    "edit-duplicate",                           "SP_FileLinkIcon"},
    {"mnuKor",                              "edit-node",                                "SP_DialogApplyButton"},
    {"mnuGarbage",                          "trash-empty",                              "SP_TrashIcon"},
    {"mnuDelAllPoints",                     "edit-clear",                               "SP_TrashIcon"},
    {"mnuCleareMetricSmejnikov",            "edit-clear",                               "SP_LineEditClearButton"},
    {"mnuEdtComputSQ",                      "measure",                                  "SP_BrowserReload"},
    {"mnuEdtRenumb",                        "format-list-ordered",                      "SP_FileDialogListView"},
    {"mnuEditLinks",                        "insert-link",                              "SP_CommandLink"},
    {"mnuCreateMetrUgodFromDilForAll",      "texture",                                  "SP_DirOpenIcon"},
    {"mnuEditDelAllPiple",                  "list-remove-user",                         "SP_TrashIcon"},
    {"mnuEditDelAllPoly",                   "edit-delete",                              "SP_TrashIcon"},
    {"mnuEditDelAllUgod",                   "edit-delete",                              "SP_TrashIcon"},
    {"mnuEditDelAllDoc",                    "edit-delete",                              "SP_TrashIcon"},
    // View menu and the main toolbar's check buttons
    {"mnuViewTools(0)",                     "link",                                     "SP_CommandLink"},
    {"mnuViewTools(1)",                     "document-edit",                            "SP_FileDialogContentsView"},
    {"mnuViewToolsAdd(0)",                  "map-flat",                                 "SP_DesktopIcon"},
    {"mnuViewToolsAdd(5)",                  "view-list-details",                        "SP_FileDialogDetailedView"},
    {"mnuViewArrangeBy(0)",                 "folder-documents",                         "SP_FileIcon"},
    {"mnuViewArrangeBy(3)",                 "system-users",                             "SP_DirHomeIcon"},
    {"mnuViewArrangeBy(4)",                 "draw-polygon",                             "SP_DirIcon"},
    {"Toolbar1.link",                       "link",                                     "SP_CommandLink"},
    {"Toolbar1.input",                      "document-edit",                            "SP_FileDialogContentsView"},
    {"Toolbar1.plan",                       "map-flat",                                 "SP_DesktopIcon"},
    {"Toolbar1.metric",                     "view-list-details",                        "SP_FileDialogDetailedView"},
    {"Toolbar1.analiz",                     "tools-check-spelling",                     "SP_MessageBoxWarning"},
    {"Toolbar1.analizXML",                  "format-text-code",                         "SP_MessageBoxWarning"},
    {"mdlTestPoint.TestPoints",             "crosshairs",                               "SP_MessageBoxQuestion"},
    // Data, dictionaries, base and help
    {"mnuGa",                               "document-export",                          "SP_ArrowUp"},
    {"mnuEditCard",                         "addressbook-details",                      "SP_FileDialogInfoView"},
    {"mnuToWord",                           "application-msword",                       "SP_FileIcon"},
    {"mnuToWriter",                         "application-vnd.oasis.opendocument.text",  "SP_FileIcon"},
    {"mnuEditCardAuto",                     "document-print",                           "SP_FileDialogInfoView"},
    {"mnuCreateTable",                      "insert-table",                             "SP_FileDialogDetailedView"},
    {"mnuReadExcel",                        "x-office-spreadsheet",                     "SP_ArrowDown"},
    {"mnuReadExcelUpd",                     "view-refresh",                             "SP_BrowserReload"},
    {"mnuWriteExcel",                       "document-export",                          "SP_ArrowUp"},
    {"mdlPrintExcel.VedUgod",               "x-office-spreadsheet",                     "SP_FileDialogListView"},
    {"mnuEditTestSem",                      "tools-check-spelling",                     "SP_MessageBoxWarning"},
    {"mnuEditTestSemXML",                   "format-text-code",                         "SP_MessageBoxWarning"},
    {"mnuSpravFirm",                        "x-office-address-book",                    "SP_FileDialogInfoView"},
    {"mnuCreateBase",                       "server-database",                          "SP_DriveHDIcon"},
    {"mnuBaseC",                            "database-index",                           "SP_DriveHDIcon"},
    {"mnuUpdate",                           "system-software-update",                   "SP_BrowserReload"},
    {"mnuHelpAbout",                        "help-about",                               "SP_MessageBoxInformation"},
    // Base toolbar
    {"mdlBaseRefr.SearchBaseByExtent",      "find-location",                            "SP_FileDialogContentsView"},
    {"mdlBaseRefr.ShowBaseManager",         "edit-find",                                "SP_FileDialogContentsView"},
    {"mdlBaseRefr.SaveProjToBase",          "cloud-upload",                             "SP_DriveHDIcon"},
    {"mdlBaseRefr.DelProjFromBase",         "list-remove",                              "SP_TrashIcon"},
    // Tree toolbar
    {"ToolTreStyle.arrange(4)",             "draw-polygon",                             "SP_DirIcon"},
    {"ToolTreStyle.arrange(0)",             "folder-documents",                         "SP_FileIcon"},
    {"ToolTreStyle.arrange(3)",             "system-users",                             "SP_DirHomeIcon"},
    {"ToolTreStyle.expand",                 "expand-all",                               "SP_ArrowDown"},
    {"ToolTreStyle.collaps",                "collapse-all",                             "SP_ArrowUp"},
    {"mdlInterfaceBase.AddDoc",             "document-new",                             "SP_FileIcon"},
    {"mdlInterfaceBase.AddSmej",            "list-add",                                 "SP_FileDialogNewFolder"},
    {"mdlInterfaceBase.DelSelected",        "edit-delete",                              "SP_TrashIcon"},
    {"ToolTreStyle.smj_up",                 "go-up",                                    "SP_ArrowUp"},
    {"ToolTreStyle.smj_dwn",                "go-down",                                  "SP_ArrowDown"},
    // The parcel navigator's toolbars: the empty arrangement, a parcel, a land use
    {"ToolbarEmpt.openColl",                "document-open-folder",                     "SP_DirOpenIcon"},
    {"ToolbarEmpt.openUch",                 "document-open",                            "SP_DialogOpenButton"},
    {"ToolbarEmpt.pol_add",                 "list-add",                                 "SP_FileDialogNewFolder"},
    {"ToolbarEmpt.saveColl",                "document-save",                            "SP_DialogSaveButton"},
    {"ToolbarEmpt.pol_del",                 "edit-delete",                              "SP_TrashIcon"},
    {"ToolbarPoly.add_uch",                 "list-add",                                 "SP_FileDialogNewFolder"},
    {"ToolbarPoly.del_uch",                 "edit-delete",                              "SP_TrashIcon"},
    {"ToolbarPoly.open_uch",                "document-open",                            "SP_DialogOpenButton"},
    {"ToolbarPoly.add_ug",                  "texture",                                  "SP_DirOpenIcon"},
    {"ToolbarPoly.open_ug",                 "document-import",                          "SP_ArrowDown"},
    {"ToolbarPoly.save_metr",               "document-save",                            "SP_DialogSaveButton"},
    {"ToolbarPoly.new_metr",                "view-refresh",                             "SP_BrowserReload"},
    {"ToolbarPoly.move_to_doc",             "folder-documents",                         "SP_FileIcon"},
    {"ToolbarUg.add_ug",                    "list-add",                                 "SP_FileDialogNewFolder"},
    {"ToolbarUg.del_ug",                    "edit-delete",                              "SP_TrashIcon"},
    {"ToolbarUg.open_ug",                   "document-open",                            "SP_DialogOpenButton"},
    {"ToolbarUg.save_metr",                 "document-save",                            "SP_DialogSaveButton"},
    {"ToolbarUg.new_metr",                  "view-refresh",                             "SP_BrowserReload"},
    {"ToolbarUg.cha_tip",                   "exchange-positions",                       "SP_BrowserReload"},
    // The owner navigator's toolbar
    {"ToolbarOwners.add_own",               "list-add-user",                            "SP_FileDialogNewFolder"},
    {"ToolbarOwners.del_own",               "list-remove-user",                         "SP_TrashIcon"},
    {"ToolbarOwners.from_excel",            "x-office-spreadsheet",                     "SP_ArrowDown"},
    {"ToolbarOwners.to_excel",              "document-export",                          "SP_ArrowUp"},
    {"ToolbarOwners.move_to_doc",           "folder-documents",                         "SP_FileIcon"},
    // The document lists of the owner and documentation editors
    {"DocumentToolbar.add",                 "list-add",                                 "SP_FileDialogNewFolder"},
    {"DocumentToolbar.del",                 "list-remove",                              "SP_TrashIcon"},
    // The metrics editor's toolbar
    {"frmMetrics.comput",                   "accessories-calculator",                   "SP_BrowserReload"},
    {"frmMetrics.newpoint",                 "list-add",                                 "SP_FileDialogNewFolder"},
    {"frmMetrics.addpoint",                 "insert-link",                              "SP_CommandLink"},
    {"frmMetrics.delpoint",                 "list-remove",                              "SP_TrashIcon"},
    {"frmMetrics.chClock",                  "object-flip-horizontal",                   "SP_BrowserReload"},
    {"frmMetrics.makeF",                    "go-top",                                   "SP_ArrowUp"},
    {"frmMetrics.excell",                   "x-office-spreadsheet",                     "SP_FileDialogDetailedView"},
    {"frmMetrics.excellall",                "document-multiple",                        "SP_FileDialogDetailedView"},
    {"frmMetrics.Writer",                   "x-office-document",                        "SP_FileIcon"},
    {"frmMetrics.Control_Add",              "flag",                                     "SP_DialogApplyButton"},
    {"frmMetrics.Control_Del",              "flag-black",                               "SP_DialogCancelButton"},
    {"frmMetrics.Kont_Add",                 "document-new",                             "SP_FileIcon"},
    {"frmMetrics.Kont_Open",                "document-open",                            "SP_DialogOpenButton"},
    {"frmMetrics.Kont_AddDir",              "folder-open",                              "SP_DirOpenIcon"},
    {"frmMetrics.Kont_Del",                 "edit-delete",                              "SP_TrashIcon"},
    {"frmMetrics.Kont_Sav",                 "document-save",                            "SP_DialogSaveButton"},
    // The program's own windows
    {"Program",                             "map-flat",                                 "SP_DesktopIcon"},
    // Object tree nodes; "Err" marks an object with a finding of the checks
    {"TreUni.Root",                         "map-flat",                                 "SP_DirHomeIcon"},
    {"TreUni.Docum",                        "x-office-document",                        "SP_FileIcon"},
    {"TreUni.Piple",                        "user-identity",                            "SP_DirLinkIcon"},
    {"TreUni.Polygon",                      "draw-polygon",                             "SP_DirIcon"},
    {"TreUni.Ugodie",                       "texture",                                  "SP_DirOpenIcon"},
    {"TreUni.Smejnik",                      "draw-polyline",                            "SP_FileLinkIcon"},
    {"TreUni.Err",                          "data-error",                               "SP_MessageBoxCritical"},
};
// clang-format on

}  // namespace

// The table in its written order, grouped by menu, toolbar, editor and tree as its comment lines
// show. The vector is a constant of this file, so the reference stays valid for the program's run
// and every caller sees the same rows. Several keys share one pair: a menu entry and the toolbar
// button for the same view carry the same theme name and picture. For example, "mnuViewTools(0)"
// and "Toolbar1.link" both carry "link" and "SP_CommandLink", and "mnuViewArrangeBy(0)" and
// "ToolTreStyle.arrange(0)" both carry "folder-documents" and "SP_FileIcon".
const std::vector<Row>& rows()
{
    return Rows;
}

// Returns a pointer into the table, valid as long as the table, or null when neither the key nor
// its base names a row. Keys are compared exactly, case included, so "mnufileopen" finds nothing.
const Row* find(const QString& key)
{
    // A linear scan in table order, so if a key were written twice, only its first row could be
    // found.
    for (const Row& row : Rows)
        if (QLatin1String(row.key) == key) return &row;
    // An indexed key with no row of its own falls back to the row of its base name.
    // find("mnuFileOpen(2)") misses, the bracket is at 11, and find("mnuFileOpen") returns the
    // open-file row. The fallback only strips an index and never tries another one, so
    // find("mnuViewTools(3)") is null: "mnuViewTools" has rows only with (0) and (1), none bare.
    // For the same reason, "ToolTreStyle.arrange(1)" finds nothing.
    const qsizetype bracket = key.indexOf(QLatin1Char('('));
    // A key with no '(' or with '(' first is a miss. indexOf finds the first '(', so the stripped
    // key has none left and the recursion goes at most one call deeper: "a(b)(c)" is retried as
    // "a" and no further.
    return bracket > 0 ? find(key.left(bracket)) : nullptr;
}

// Builds the key a command handler is looked up under, in the spelling the table uses for indexed
// entries.
QString commandKey(const QString& handler, int index)
{
    // A negative index means the handler has no index and gives the name as it is. Any other
    // index, 0 included, goes in brackets. commandKey("mnuViewArrangeBy", 3) gives
    // "mnuViewArrangeBy(3)", which the table lists, while commandKey("mnuFileExit", -1) gives
    // "mnuFileExit". Index 0 must be bracketed, because the table spells "mnuViewTools(0)" and has
    // no bare "mnuViewTools" row to fall back to.
    return index < 0 ? handler : QStringLiteral("%1(%2)").arg(handler).arg(index);
}

// Builds the key of an object-tree node from its image name by putting the tree's prefix in front.
QString nodeKey(const QString& image)
{
    // nodeKey("Polygon") gives "TreUni.Polygon", and nodeKey("Err") gives the row that marks an
    // object with a finding. The image name is taken as it is, and find compares exactly, so
    // "polygon" in lower case finds no row.
    return QStringLiteral("TreUni.") + image;
}

}  // namespace CommandIcons
