# Window sources of wortello_ui: the list editor and its dialogs, the word finder and the
# article finder.
target_sources(wortello_ui PRIVATE
  frmListEditor.h frmListEditor.cpp frmListEditorFiles.cpp
  ImportDialogs.h ImportDialogs.cpp frmListEditorImport.cpp
  frmArticle.h frmArticle.cpp
  frmExtract.h frmExtract.cpp
  frmExtractHelp.h frmExtractHelp.cpp
  frmWordFinder.h frmWordFinder.cpp
  frmFindArticle.h frmFindArticle.cpp
)
