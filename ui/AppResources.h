#pragma once

class QIcon;

// The pictures of the program are compiled into the ui library; a static library's resources
// have to be registered before first use.
void initAppResources();

// The program's icon in every size it is drawn at. Each size is decoded when first drawn.
QIcon wortelloIcon();

// The program's icon as its windows carry it: the sizes of title bars, task bars and window
// lists. A window hands every size it carries to the desktop as it is shown; the larger
// renderings come from the icon theme, where the program installs them.
QIcon wortelloWindowIcon();

// The list editor's icon, which its dialogs and the finder windows take over.
QIcon listEditorIcon();

class QString;

// The folder of the sample lists that come with the program (share/wortello/examples beside the
// installed program, or in the data folders of the desktop). Empty when there is none.
QString examplesFolder();
