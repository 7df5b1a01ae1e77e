# Window sources of wortello_ui: results and high scores, the review of wrong words, the test
# configuration and the information windows.
target_sources(wortello_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmScore.h ${CMAKE_CURRENT_LIST_DIR}/frmScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmScoreName.h ${CMAKE_CURRENT_LIST_DIR}/frmScoreName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmWrongWords.h ${CMAKE_CURRENT_LIST_DIR}/frmWrongWords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmTestMode.h ${CMAKE_CURRENT_LIST_DIR}/frmTestMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAbout.h ${CMAKE_CURRENT_LIST_DIR}/frmAbout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmUmlautHelp.h ${CMAKE_CURRENT_LIST_DIR}/frmUmlautHelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmUpdates.h ${CMAKE_CURRENT_LIST_DIR}/frmUpdates.cpp
)
# The Progress window draws its pictures with Qt Charts.
find_package(Qt6 6.2 REQUIRED COMPONENTS Charts)
target_sources(wortello_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmProgress.h ${CMAKE_CURRENT_LIST_DIR}/frmProgress.cpp
)
target_link_libraries(wortello_ui PUBLIC Qt6::Charts)
