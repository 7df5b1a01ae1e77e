# Window sources of wortello_ui: the main window, its feedback windows and the start-up window.
target_sources(wortello_ui PRIVATE
  AppResources.h AppResources.cpp
  modColours.h modColours.cpp
  modObject.h modObject.cpp
  frmWortelloControls.h frmWortelloControls.cpp
  frmWortello.h frmWortello.cpp
  frmWortelloRun.cpp
  frmWortelloDisplay.cpp
  frmWortelloDialogs.cpp
  frmWortelloMemory.cpp
  frmNewWords.h frmNewWords.cpp
  frmCorrect.h frmCorrect.cpp
  frmWrong.h frmWrong.cpp
  frmBigWord.h frmBigWord.cpp
  frmSplash.h frmSplash.cpp
  modMain.h modMain.cpp
)
