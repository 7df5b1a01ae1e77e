<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImportDialogs</name>
    <message>
        <source>Text files (*.txt *.csv *.tsv)</source>
        <translation>Textdateien (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation>KVTML-Dateien (*.kvtml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tab-separated text (*.txt *.tsv)</source>
        <translation>Text mit Tabulatoren (*.txt *.tsv)</translation>
    </message>
    <message>
        <source>Which language of &apos;%1&apos; is German?</source>
        <translation>Welche Sprache in „%1“ ist Deutsch?</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>The first &amp;lines of &apos;%1&apos;:</source>
        <translation>Die ersten &amp;Zeilen von „%1“:</translation>
    </message>
    <message>
        <source>The first lines of &apos;%1&apos;</source>
        <translation>Die ersten Zeilen von „%1“</translation>
    </message>
    <message>
        <source>The &amp;first line is a header, not a word pair</source>
        <translation>Die &amp;erste Zeile ist eine Kopfzeile, kein Wortpaar</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>&amp;German column:</source>
        <translation>Spalte für &amp;Deutsch:</translation>
    </message>
    <message>
        <source>English column:</source>
        <translation>Spalte für Englisch:</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>English column: %1</source>
        <translation>Spalte für Englisch: %1</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Wörter importieren</translation>
    </message>
    <message>
        <source>Export Words</source>
        <translation>Wörter exportieren</translation>
    </message>
</context>
<context>
    <name>ListEditorModel</name>
    <message>
        <source>The list would hold %1 word pairs, but a word list holds at most %2. Nothing was loaded.</source>
        <translation>Die Liste hätte %1 Wortpaare, eine Wortliste fasst aber höchstens %2. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The entry &apos;%1&apos; is longer than %2 characters, the longest a word list entry can be. The words were not added.</source>
        <translation>Der Eintrag „%1“ ist länger als %2 Zeichen – länger darf ein Eintrag einer Wortliste nicht sein. Die Wörter wurden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Entry Too Long</source>
        <translation>Eintrag zu lang</translation>
    </message>
    <message>
        <source>&apos;%1&apos; contains a character that a word list file cannot store. The words were not added.</source>
        <translation>„%1“ enthält ein Zeichen, das eine Wortlistendatei nicht speichern kann. Die Wörter wurden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Invalid Character</source>
        <translation>Ungültiges Zeichen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins with a double quote, which a word list file cannot store at the start of a word. The words were not added.</source>
        <translation>„%1“ beginnt mit einem doppelten Anführungszeichen, das eine Wortlistendatei am Wortanfang nicht speichern kann. Die Wörter wurden nicht hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>The list already holds %1 word pairs, the most a word list can hold. The words were not added.</source>
        <translation>Die Liste enthält bereits %1 Wortpaare, mehr fasst eine Wortliste nicht. Die Wörter wurden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>List Full</source>
        <translation>Liste voll</translation>
    </message>
    <message>
        <source>Do you mean, %1?</source>
        <translation>Meinen Sie %1?</translation>
    </message>
    <message>
        <source>Capitalize Noun?</source>
        <translation>Nomen großschreiben?</translation>
    </message>
    <message>
        <source>Is &apos;%1&apos; a noun?</source>
        <translation>Ist „%1“ ein Nomen?</translation>
    </message>
    <message>
        <source>Noun?</source>
        <translation>Nomen?</translation>
    </message>
    <message>
        <source>German word is already in the list with a different article</source>
        <translation>Das deutsche Wort steht schon mit einem anderen Artikel in der Liste</translation>
    </message>
    <message>
        <source>Noun already in list</source>
        <translation>Nomen schon in der Liste</translation>
    </message>
    <message>
        <source>Both words already exist in list</source>
        <translation>Beide Wörter stehen schon in der Liste</translation>
    </message>
    <message>
        <source>Duplicate Words</source>
        <translation>Doppelte Wörter</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in list.<byte value="xd"/>
Would you like to change &apos;%2&apos; to &apos;%3?</source>
        <translation>„%1“ steht schon in der Liste.<byte value="xd"/>
Möchten Sie „%2“ in „%3“ ändern?</translation>
    </message>
    <message>
        <source>Change?</source>
        <translation>Ändern?</translation>
    </message>
    <message>
        <source>Not a valid character</source>
        <translation>Kein gültiges Zeichen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>MistakeExplainer</name>
    <message>
        <source>Nouns begin with a capital</source>
        <translation>Nomen schreibt man groß</translation>
    </message>
    <message>
        <source>Article: %1, not %2</source>
        <translation>Artikel: %1, nicht %2</translation>
    </message>
    <message>
        <source>Nouns take their article: %1</source>
        <translation>Nomen mit Artikel: %1</translation>
    </message>
    <message>
        <source>%1, not %2</source>
        <translation>%1, nicht %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Umlaut: %1</source>
        <translation>Umlaut: %1</translation>
    </message>
    <message>
        <source>No umlaut: %1</source>
        <translation>Kein Umlaut: %1</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>Schreibweise: %1</translation>
    </message>
    <message>
        <source>Verbs take &quot;to&quot;: %1</source>
        <translation>Verben mit „to“: %1</translation>
    </message>
    <message>
        <source>Nouns take &quot;the&quot;: %1</source>
        <translation>Nomen mit „the“: %1</translation>
    </message>
    <message>
        <source>No &quot;to&quot; here: %1</source>
        <translation>Hier ohne „to“: %1</translation>
    </message>
    <message>
        <source>No &quot;the&quot; here: %1</source>
        <translation>Hier ohne „the“: %1</translation>
    </message>
    <message>
        <source>Word doubled: &quot;%1&quot;</source>
        <translation>Wort doppelt: „%1“</translation>
    </message>
    <message>
        <source>One letter off</source>
        <translation>Ein Buchstabe falsch</translation>
    </message>
    <message>
        <source>A space is missing</source>
        <translation>Ein Leerzeichen fehlt</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>No space here</source>
        <translation>Hier kein Leerzeichen</translation>
    </message>
    <message>
        <source>No %1 here</source>
        <translation>Hier kein %1</translation>
    </message>
    <message>
        <source>A space, not %1</source>
        <translation>Ein Leerzeichen, nicht %1</translation>
    </message>
    <message>
        <source>%1, not a space</source>
        <translation>%1, kein Leerzeichen</translation>
    </message>
    <message>
        <source>The space is in the wrong place</source>
        <translation>Das Leerzeichen steht an der falschen Stelle</translation>
    </message>
    <message>
        <source>%1 is in the wrong place</source>
        <translation>%1 steht an der falschen Stelle</translation>
    </message>
    <message>
        <source>That is the word asked</source>
        <translation>Das ist das gefragte Wort</translation>
    </message>
</context>
<context>
    <name>PromptLabel</name>
    <message>
        <source>Word asked</source>
        <translation>Gefragtes Wort</translation>
    </message>
    <message>
        <source>The word to translate</source>
        <translation>Das zu übersetzende Wort</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Wortello Word Lists (*.lst)</source>
        <translation>Wortello-Wortlisten (*.lst)</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>Looking for a speech engine…</source>
        <translation>Sprachausgabe wird gesucht…</translation>
    </message>
    <message>
        <source>No speech engine: install qt6-speech-speechd-plugin and speech-dispatcher</source>
        <translation>Keine Sprachausgabe: Installieren Sie qt6-speech-speechd-plugin und speech-dispatcher</translation>
    </message>
    <message>
        <source>The speech engine failed: %1</source>
        <translation>Die Sprachausgabe ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No German voice: install speech-dispatcher-espeak-ng</source>
        <translation>Keine deutsche Stimme: Installieren Sie speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>No English voice: install speech-dispatcher-espeak-ng</source>
        <translation>Keine englische Stimme: Installieren Sie speech-dispatcher-espeak-ng</translation>
    </message>
</context>
<context>
    <name>TestConfig</name>
    <message numerus="yes">
        <source>%n words in list</source>
        <translation>
            <numerusform>%n Wort in der Liste</numerusform>
            <numerusform>%n Wörter in der Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>Asks all the words in random order until you get them all right. If you get a word wrong, it will ask you it again.</source>
        <translation>Fragt alle Wörter in zufälliger Reihenfolge ab, bis Sie alle richtig beantwortet haben. Falsch beantwortete Wörter werden wiederholt.</translation>
    </message>
    <message>
        <source>Asks all the words in sequential order until you get them all right. If you get a word wrong, it will ask you it again.</source>
        <translation>Fragt alle Wörter der Reihe nach ab, bis Sie alle richtig beantwortet haben. Falsch beantwortete Wörter werden wiederholt.</translation>
    </message>
    <message>
        <source>Asks %1 words selected randomly. If you get a word wrong, it will not be asked again.</source>
        <translation>Fragt %1 zufällig ausgewählte Wörter ab. Falsch beantwortete Wörter werden nicht wiederholt.</translation>
    </message>
    <message>
        <source>Asks %1 words in sequential order. If you get a word wrong, it will not be asked again.</source>
        <translation>Fragt %1 Wörter der Reihe nach ab. Falsch beantwortete Wörter werden nicht wiederholt.</translation>
    </message>
    <message>
        <source>Asks all the words in random order. If you get a word wrong, it will not be asked again.</source>
        <translation>Fragt alle Wörter in zufälliger Reihenfolge ab. Falsch beantwortete Wörter werden nicht wiederholt.</translation>
    </message>
    <message>
        <source>Asks all the words in sequential order. If you get a word wrong, it will not be asked again.</source>
        <translation>Fragt alle Wörter der Reihe nach ab. Falsch beantwortete Wörter werden nicht wiederholt.</translation>
    </message>
</context>
<context>
    <name>WordImport</name>
    <message>
        <source>the German side is empty</source>
        <translation>die deutsche Seite ist leer</translation>
    </message>
    <message>
        <source>the English side is empty</source>
        <translation>die englische Seite ist leer</translation>
    </message>
    <message>
        <source>the German side holds a line break</source>
        <translation>die deutsche Seite enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the English side holds a line break</source>
        <translation>die englische Seite enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the German side is longer than %1 characters</source>
        <translation>die deutsche Seite ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the English side is longer than %1 characters</source>
        <translation>die englische Seite ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the German side holds the character &apos;%1&apos;, which a word list cannot store</source>
        <translation>die deutsche Seite enthält das Zeichen „%1“, das eine Wortliste nicht speichern kann</translation>
    </message>
    <message>
        <source>the English side holds the character &apos;%1&apos;, which a word list cannot store</source>
        <translation>die englische Seite enthält das Zeichen „%1“, das eine Wortliste nicht speichern kann</translation>
    </message>
    <message>
        <source>the German side begins with a double quote, which a word list cannot store</source>
        <translation>die deutsche Seite beginnt mit einem doppelten Anführungszeichen, was eine Wortliste nicht speichern kann</translation>
    </message>
    <message>
        <source>the English side begins with a double quote, which a word list cannot store</source>
        <translation>die englische Seite beginnt mit einem doppelten Anführungszeichen, was eine Wortliste nicht speichern kann</translation>
    </message>
    <message>
        <source>the German side holds both a comma and a double quote, which a word list cannot store</source>
        <translation>die deutsche Seite enthält ein Komma und ein doppeltes Anführungszeichen, was eine Wortliste nicht zusammen speichern kann</translation>
    </message>
    <message>
        <source>the English side holds both a comma and a double quote, which a word list cannot store</source>
        <translation>die englische Seite enthält ein Komma und ein doppeltes Anführungszeichen, was eine Wortliste nicht zusammen speichern kann</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds binary data (NUL bytes), not a word list.</source>
        <translation>Die Datei enthält Binärdaten (NUL-Bytes), keine Wortliste.</translation>
    </message>
    <message>
        <source>both sides are empty</source>
        <translation>beide Seiten sind leer</translation>
    </message>
    <message>
        <source>The list would hold more than %1 word pairs, but a word list holds at most %1.</source>
        <translation>Die Liste hätte mehr als %1 Wortpaare, eine Wortliste fasst aber höchstens %1.</translation>
    </message>
    <message>
        <source>More than %1 lines of the file cannot be imported, so it is not a word list.</source>
        <translation>Mehr als %1 Zeilen der Datei lassen sich nicht importieren, sie ist also keine Wortliste.</translation>
    </message>
    <message>
        <source>More than %1 entries of the file cannot be imported, so it is not a word list.</source>
        <translation>Mehr als %1 Einträge der Datei lassen sich nicht importieren, sie ist also keine Wortliste.</translation>
    </message>
    <message>
        <source>a double quote opened on this line is never closed, so the rest of the file was not read</source>
        <translation>ein doppeltes Anführungszeichen dieser Zeile wird nie geschlossen, daher wurde der Rest der Datei nicht gelesen</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>nach einem schließenden doppelten Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>The file is larger than any word list (%1 MB; a word list file holds no more than %2 MB).</source>
        <translation>Die Datei ist größer als jede Wortliste (%1 MB; eine Wortlistendatei ist höchstens %2 MB groß).</translation>
    </message>
    <message>
        <source>It is not a regular file, so it holds no word list.</source>
        <translation>Das ist keine gewöhnliche Datei, sie enthält also keine Wortliste.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>the German side is missing</source>
        <translation>die deutsche Seite fehlt</translation>
    </message>
    <message>
        <source>the English side is missing</source>
        <translation>die englische Seite fehlt</translation>
    </message>
    <message>
        <source>The file declares entities that would expand into more text than any word list holds.</source>
        <translation>Die Datei deklariert Entitäten, die zu mehr Text anwachsen würden, als eine Wortliste fasst.</translation>
    </message>
    <message>
        <source>The file is not a KVTML vocabulary file.</source>
        <translation>Die Datei ist keine KVTML-Vokabeldatei.</translation>
    </message>
    <message>
        <source>Only KVTML files of version 2 can be read.</source>
        <translation>Nur KVTML-Dateien der Version 2 können gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not valid XML (line %1: %2).</source>
        <translation>Die Datei ist kein gültiges XML (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>The file does not name two languages.</source>
        <translation>Die Datei nennt keine zwei Sprachen.</translation>
    </message>
    <message>
        <source>The file has no language with the identifier &apos;%1&apos;.</source>
        <translation>Die Datei hat keine Sprache mit der Kennung „%1“.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>holds a line break, which a word list file cannot store</source>
        <translation>enthält einen Zeilenumbruch, den eine Wortlistendatei nicht speichern kann</translation>
    </message>
    <message>
        <source>is longer than %1 characters, the longest a word list entry can be</source>
        <translation>ist länger als %1 Zeichen – länger darf ein Eintrag einer Wortliste nicht sein</translation>
    </message>
    <message>
        <source>holds the character &apos;%1&apos;, which a word list file cannot store</source>
        <translation>enthält das Zeichen „%1“, das eine Wortlistendatei nicht speichern kann</translation>
    </message>
    <message>
        <source>begins with a double quote, which a word list file cannot store</source>
        <translation>beginnt mit einem doppelten Anführungszeichen, was eine Wortlistendatei nicht speichern kann</translation>
    </message>
    <message>
        <source>holds a comma and a double quote, which a word list file cannot store together</source>
        <translation>enthält ein Komma und ein doppeltes Anführungszeichen, die eine Wortlistendatei nicht zusammen speichern kann</translation>
    </message>
    <message>
        <source>begins with a space and holds a double quote, which a word list file cannot store together</source>
        <translation>beginnt mit einem Leerzeichen und enthält ein doppeltes Anführungszeichen, was eine Wortlistendatei nicht zusammen speichern kann</translation>
    </message>
    <message>
        <source>ends with a space and holds a double quote, which a word list file cannot store together</source>
        <translation>endet mit einem Leerzeichen und enthält ein doppeltes Anführungszeichen, was eine Wortlistendatei nicht zusammen speichern kann</translation>
    </message>
    <message>
        <source>the word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>the word list %1</source>
        <translation>Wortliste %1</translation>
    </message>
    <message>
        <source>File not found: &apos;%1&apos;</source>
        <translation>Datei nicht gefunden: „%1“</translation>
    </message>
    <message>
        <source>The word list %1 could not be read to its end: %2</source>
        <translation>Die Wortliste %1 konnte nicht bis zum Ende gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 word pairs, the most a word list can have. Please split it into smaller lists.</source>
        <translation>Die %1 enthält mehr als %2 Wortpaare, mehr kann eine Wortliste nicht haben. Bitte teilen Sie sie in kleinere Listen auf.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds an entry longer than %3 characters.</source>
        <translation>Zeile %1 der %2 enthält einen Eintrag, der länger als %3 Zeichen ist.</translation>
    </message>
    <message>
        <source>Line %1 of %2 opens a double quote that is never closed.</source>
        <translation>Zeile %1 der %2 öffnet ein doppeltes Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
    <message>
        <source>The entry &apos;%1&apos; in row %2 %3. Nothing was saved.</source>
        <translation>Der Eintrag „%1“ in Zeile %2 %3. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The word list %1 could not be saved: %2</source>
        <translation>Die Wortliste %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>a file&apos;s name in a message</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Version %1.%2%3</source>
        <translation>Version %1.%2%3</translation>
    </message>
    <message>
        <source>Wortello</source>
        <translation>Wortello</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Wortello logo</source>
        <translation>Wortello-Logo</translation>
    </message>
    <message>
        <source>This program can help you memorize lists of German words and their English translations. It is currently optimized for the German language (checking for capitalization of nouns, etc.)</source>
        <translation>Dieses Programm hilft Ihnen, Listen deutscher Wörter und ihrer englischen Übersetzungen zu lernen. Es ist derzeit auf die deutsche Sprache ausgelegt (es prüft z. B. die Großschreibung der Nomen).</translation>
    </message>
    <message>
        <source>© Kestrelworks. GNU GPL 3 or later.</source>
        <translation>© Kestrelworks. GNU GPL 3 oder später.</translation>
    </message>
    <message>
        <source>If you would like to receive updated versions of this program free of charge, send an email to</source>
        <translation>Wenn Sie neue Versionen dieses Programms kostenlos erhalten möchten, schreiben Sie an</translation>
    </message>
    <message>
        <source>Programmed by the Kestrelworks team</source>
        <translation>Programmiert vom Kestrelworks-Team</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation>Kontakt: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>System Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>0000 kb</source>
        <translation>0000 kB</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Refresh the memory display</source>
        <translation>Die Speicheranzeige aktualisieren</translation>
    </message>
    <message>
        <source>Total memory: %1</source>
        <translation>Speicher gesamt: %1</translation>
    </message>
    <message>
        <source>Available memory: %1</source>
        <translation>Speicher verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>frmArticle</name>
    <message>
        <source>Choose Article</source>
        <translation>Artikel wählen</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmBigWord</name>
    <message>
        <source>Wortello</source>
        <translation>Wortello</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The word asked: %1</source>
        <translation>Das gefragte Wort: %1</translation>
    </message>
</context>
<context>
    <name>frmCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>That&apos;s correct!</source>
        <translation>Das ist richtig!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmExtract</name>
    <message>
        <source>Extract Words to File</source>
        <translation>Wörter in Datei extrahieren</translation>
    </message>
    <message>
        <source>German words</source>
        <translation>Deutsche Wörter</translation>
    </message>
    <message>
        <source>English words</source>
        <translation>Englische Wörter</translation>
    </message>
    <message>
        <source>&amp;Save Selected Words</source>
        <translation>Auswahl &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Save Selected Words to File</source>
        <translation>Ausgewählte Wörter in Datei speichern</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Words successfully saved</source>
        <translation>Die Wörter wurden gespeichert</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>frmExtractHelp</name>
    <message>
        <source>Help on Extracting Words</source>
        <translation>Hilfe zum Extrahieren von Wörtern</translation>
    </message>
    <message>
        <source>With this program you can save certain words from a list to another file. Select consecutive words by clicking the first word you want, then holding down SHIFT and clicking on the last. You can also select single words by holding down CTRL and clicking.</source>
        <translation>Hier können Sie ausgewählte Wörter einer Liste in einer anderen Datei speichern. Mehrere aufeinanderfolgende Wörter wählen Sie aus, indem Sie auf das erste Wort klicken und dann mit gedrückter UMSCHALT-Taste auf das letzte. Einzelne Wörter wählen Sie mit gedrückter STRG-Taste durch Klicken aus.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmFindArticle</name>
    <message>
        <source>No list open</source>
        <translation>Keine Liste geöffnet</translation>
    </message>
    <message>
        <source>No nouns in list</source>
        <translation>Keine Nomen in der Liste</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Find Article</source>
        <translation>Artikel suchen</translation>
    </message>
    <message>
        <source>Enter noun to find its article </source>
        <translation>Nomen eingeben: </translation>
    </message>
    <message>
        <source>The list &apos;%1&apos; could not be read.
%2</source>
        <translation>Die Liste „%1“ konnte nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
</context>
<context>
    <name>frmListEditor</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New List</source>
        <translation>&amp;Neue Liste</translation>
    </message>
    <message>
        <source>&amp;Open List</source>
        <translation>&amp;Wortliste öffnen</translation>
    </message>
    <message>
        <source>Add &amp;List to Current</source>
        <translation>&amp;Liste zur aktuellen hinzufügen</translation>
    </message>
    <message>
        <source>Save List &amp;As</source>
        <translation>Liste speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>Liste &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Extract Words to File</source>
        <translation>Wörter in Datei &amp;extrahieren</translation>
    </message>
    <message>
        <source>&amp;Import Words…</source>
        <translation>Wörter &amp;importieren…</translation>
    </message>
    <message>
        <source>Ex&amp;port Words…</source>
        <translation>Wörter ex&amp;portieren…</translation>
    </message>
    <message>
        <source>E&amp;xit ListEditor</source>
        <translation>Listeneditor &amp;beenden</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>0 words</source>
        <translation>0 Wörter</translation>
    </message>
    <message>
        <source>Total number of words in loaded list</source>
        <translation>Gesamtzahl der Wörter in der geladenen Liste</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German words</source>
        <translation>Deutsche Wörter</translation>
    </message>
    <message>
        <source>English words</source>
        <translation>Englische Wörter</translation>
    </message>
    <message>
        <source>German entry</source>
        <translation>Deutscher Eintrag</translation>
    </message>
    <message>
        <source>English entry</source>
        <translation>Englischer Eintrag</translation>
    </message>
    <message>
        <source>Add &amp;Words</source>
        <translation>Auf&amp;nehmen</translation>
    </message>
    <message>
        <source>Add words in input boxes to the list</source>
        <translation>Die Wörter aus den Eingabefeldern in die Liste aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove selected words</source>
        <translation>Die ausgewählten Wörter entfernen</translation>
    </message>
    <message>
        <source>ListEditor</source>
        <translation>Listeneditor</translation>
    </message>
    <message>
        <source>ListEditor - </source>
        <translation>Listeneditor - </translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>Eine leere Liste kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Save list before exit?</source>
        <translation>Liste vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>No word pairs were imported from &apos;%1&apos;.</source>
        <translation>Aus „%1“ wurden keine Wortpaare importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n word pairs were imported from &apos;%1&apos;.</source>
        <translation>
            <numerusform>Aus „%1“ wurde %n Wortpaar importiert.</numerusform>
            <numerusform>Aus „%1“ wurden %n Wortpaare importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were left out; the details say why.</source>
        <translation>
            <numerusform>%n Zeile wurde ausgelassen; die Details nennen den Grund.</numerusform>
            <numerusform>%n Zeilen wurden ausgelassen; die Details nennen die Gründe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out; the details say why.</source>
        <translation>
            <numerusform>%n Eintrag wurde ausgelassen; die Details nennen den Grund.</numerusform>
            <numerusform>%n Einträge wurden ausgelassen; die Details nennen die Gründe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read &apos;%1&apos;: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2</source>
        <translation>„%1“ konnte nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot export empty list</source>
        <translation>Eine leere Liste kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>Cannot export</source>
        <translation>Exportieren nicht möglich</translation>
    </message>
    <message>
        <source>Could not export to &apos;%1&apos;: %2</source>
        <translation>Export nach „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>&amp;Speak Entry</source>
        <translation>&amp;Eintrag vorlesen</translation>
    </message>
    <message>
        <source>Speaks the entry of the focused box or of the selected row (F8)</source>
        <translation>Liest den Eintrag des Eingabefelds mit dem Fokus oder der ausgewählten Zeile vor (F8)</translation>
    </message>
    <message>
        <source>S&amp;peech</source>
        <translation>S&amp;prachausgabe</translation>
    </message>
</context>
<context>
    <name>frmNewWords</name>
    <message>
        <source>New Words a Day</source>
        <translation>Neue Wörter pro Tag</translation>
    </message>
    <message>
        <source>Test Due Words asks every word that is due today, and adds words you have never answered, up to this many a day.</source>
        <translation>„Fällige Wörter testen“ fragt alle heute fälligen Wörter ab. Dazu kommen Wörter, die Sie noch nie beantwortet haben: höchstens so viele am Tag, wie hier eingestellt.</translation>
    </message>
    <message>
        <source>&amp;New words a day:</source>
        <translation>&amp;Neue Wörter pro Tag:</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>The number of new words could not be saved: %1</source>
        <translation>Die Zahl der neuen Wörter konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress - %1</source>
        <translation>Lernfortschritt - %1</translation>
    </message>
    <message>
        <source>Nothing from this list has been answered yet: the pictures fill in as you test yourself on it.</source>
        <translation>Aus dieser Liste wurde noch nichts beantwortet: Die Diagramme füllen sich, sobald Sie sich damit testen.</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>&amp;Due</source>
        <translation>&amp;Fällig</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>&amp;Mistakes</source>
        <translation>F&amp;ehler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Prompt typed back</source>
        <translation>Gefragtes Wort abgetippt</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Großschreibung</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Missing articles</source>
        <translation>Fehlende Artikel</translation>
    </message>
    <message>
        <source>Umlauts</source>
        <translation>Umlaute</translation>
    </message>
    <message>
        <source>Umlauts written out</source>
        <translation>Umlaute umschrieben</translation>
    </message>
    <message>
        <source>&quot;to&quot; and &quot;the&quot;</source>
        <translation>„to“ und „the“</translation>
    </message>
    <message>
        <source>Doubled words</source>
        <translation>Doppelte Wörter</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>Swapped letters</source>
        <translation>Vertauschte Buchstaben</translation>
    </message>
    <message>
        <source>One letter off</source>
        <translation>Ein Buchstabe falsch</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Neu: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>Lernphase: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Bekannt: %1</translation>
    </message>
    <message>
        <source>Cards by state</source>
        <translation>Karten nach Stand</translation>
    </message>
    <message>
        <source>This list has no cards.</source>
        <translation>Diese Liste hat keine Karten.</translation>
    </message>
    <message>
        <source>The one card of this list is new: it has not been answered yet.</source>
        <translation>Die einzige Karte dieser Liste ist neu und wurde noch nicht beantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>All %n cards of this list are new: none has been answered yet.</source>
        <translation>
            <numerusform>Die %n Karte dieser Liste ist neu und wurde noch nicht beantwortet.</numerusform>
            <numerusform>Alle %n Karten dieser Liste sind neu: Noch keine wurde beantwortet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n cards of this list: %1 new, %2 learning, %3 known.</source>
        <translation>
            <numerusform>Die %n Karte dieser Liste: %1 neu, %2 in der Lernphase, %3 bekannt.</numerusform>
            <numerusform>Die %n Karten dieser Liste: %1 neu, %2 in der Lernphase, %3 bekannt.</numerusform>
        </translation>
    </message>
    <message>
        <source>A card is one pair asked one way; it is known once it would be remembered for three weeks.</source>
        <translation>Eine Karte ist ein Paar, in einer Richtung abgefragt; sie gilt als bekannt, sobald Sie sie voraussichtlich drei Wochen lang behalten.</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Fällige Karten</translation>
    </message>
    <message numerus="yes">
        <source>Cards due on each of the next %n days</source>
        <translation>
            <numerusform>Fällige Karten am nächsten Tag</numerusform>
            <numerusform>Fällige Karten an jedem der nächsten %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Nothing is due yet: a card is given its next day once it has been answered.</source>
        <translation>Noch ist nichts fällig: Eine Karte bekommt ihren nächsten Tag, sobald sie beantwortet wurde.</translation>
    </message>
    <message numerus="yes">
        <source>No card of this list is due in the next %n days.</source>
        <translation>
            <numerusform>Keine Karte dieser Liste ist am nächsten Tag fällig.</numerusform>
            <numerusform>Keine Karte dieser Liste ist in den nächsten %n Tagen fällig.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card is due today.</source>
        <translation>Heute ist keine Karte fällig.</translation>
    </message>
    <message>
        <source>One card is due today, any left over from earlier days included.</source>
        <translation>Heute ist eine Karte fällig, Übriggebliebene früherer Tage eingerechnet.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards are due today, those left over from earlier days included.</source>
        <translation>
            <numerusform>Heute ist %n Karte fällig, Übriggebliebene früherer Tage eingerechnet.</numerusform>
            <numerusform>Heute sind %n Karten fällig, Übriggebliebene früherer Tage eingerechnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Over the next %1 days only one card falls due: %2.</source>
        <translation>In den nächsten %1 Tagen wird nur eine Karte fällig: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Over the next %1 days %n cards fall due; the busiest day is %2, with %3.</source>
        <translation>
            <numerusform>In den nächsten %1 Tagen wird %n Karte fällig; der vollste Tag ist %2 mit %3.</numerusform>
            <numerusform>In den nächsten %1 Tagen werden %n Karten fällig; der vollste Tag ist %2 mit %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cards due each day</source>
        <translation>Fällige Karten pro Tag</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Percent right</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>Score and percent right of every test</source>
        <translation>Punktzahl und Prozent richtig jedes Tests</translation>
    </message>
    <message>
        <source>No test of this list has been finished yet.</source>
        <translation>Mit dieser Liste wurde noch kein Test beendet.</translation>
    </message>
    <message>
        <source>One test of this list has been finished.</source>
        <translation>Mit dieser Liste wurde ein Test beendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n tests of this list have been finished.</source>
        <translation>
            <numerusform>Mit dieser Liste wurde %n Test beendet.</numerusform>
            <numerusform>Mit dieser Liste wurden %n Tests beendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last, on %1, scored %2 of %3 with %4% right.</source>
        <translation>Der letzte, am %1, erreichte %2 von %3 Punkten bei %4 % richtigen Antworten.</translation>
    </message>
    <message>
        <source>The best had %1% right, on %2.</source>
        <translation>Der beste, am %2, hatte %1 % richtige Antworten.</translation>
    </message>
    <message>
        <source>Score and percent of every test</source>
        <translation>Punktzahl und Prozent jedes Tests</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>Wrong answers by kind of mistake</source>
        <translation>Falsche Antworten nach Art des Fehlers</translation>
    </message>
    <message>
        <source>No mistake has been made on this list yet.</source>
        <translation>In dieser Liste wurde noch kein Fehler gemacht.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>One wrong answer on this list, by kind: %1.</source>
        <translation>Eine falsche Antwort in dieser Liste, nach Art: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong answers on this list, by kind: %1.</source>
        <translation>
            <numerusform>%n falsche Antwort in dieser Liste, nach Art: %1.</numerusform>
            <numerusform>%n falsche Antworten in dieser Liste, nach Art: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Wrong answers by kind</source>
        <translation>Falsche Antworten nach Art</translation>
    </message>
    <message>
        <source>Hardest pairs</source>
        <translation>Schwierigste Paare</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Gewusst</translation>
    </message>
    <message>
        <source>Usual mistake</source>
        <translation>Häufigster Fehler</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No pair of this list has been answered wrongly yet.</source>
        <translation>Noch kein Paar dieser Liste wurde falsch beantwortet.</translation>
    </message>
    <message>
        <source>The one pair answered wrongly.</source>
        <translation>Das eine falsch beantwortete Paar.</translation>
    </message>
    <message numerus="yes">
        <source>The %n pairs answered wrongly most often, hardest first.</source>
        <translation>
            <numerusform>Das %n am häufigsten falsch beantwortete Paar.</numerusform>
            <numerusform>Die %n am häufigsten falsch beantworteten Paare, das schwierigste zuerst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The hardest is &quot;%1&quot; - &quot;%2&quot;, answered wrongly in %3 of %n answers.</source>
        <translation>
            <numerusform>Am schwierigsten ist „%1“ – „%2“, falsch beantwortet bei %3 von %n Antwort.</numerusform>
            <numerusform>Am schwierigsten ist „%1“ – „%2“, falsch beantwortet bei %3 von %n Antworten.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hardest pairs</source>
        <translation>Schwierigste &amp;Paare</translation>
    </message>
</context>
<context>
    <name>frmScore</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punktzahl: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>Percent: %1</source>
        <translation>Prozent: %1</translation>
    </message>
    <message>
        <source>Your score: %1. Rank %2 of the high scores.</source>
        <translation>Ihre Punktzahl: %1. Platz %2 der Bestenliste.</translation>
    </message>
    <message>
        <source>Your score: %1. Not among the high scores.</source>
        <translation>Ihre Punktzahl: %1. Nicht in der Bestenliste.</translation>
    </message>
    <message>
        <source>Your high score could not be saved: %1</source>
        <translation>Ihr Eintrag in der Bestenliste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <translation>Platz %1: %2, %3</translation>
    </message>
    <message>
        <source>Rank %1: empty</source>
        <translation>Platz %1: leer</translation>
    </message>
</context>
<context>
    <name>frmScoreName</name>
    <message>
        <source>High Score!</source>
        <translation>In der Bestenliste!</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not a valid character</source>
        <translation>Kein gültiges Zeichen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>for Windows</source>
        <translation>für Windows</translation>
    </message>
    <message>
        <source>for macOS</source>
        <translation>für macOS</translation>
    </message>
    <message>
        <source>for Linux</source>
        <translation>für Linux</translation>
    </message>
    <message>
        <source>Version %1.%2%3</source>
        <translation>Version %1.%2%3</translation>
    </message>
    <message>
        <source>Wortello</source>
        <translation>Wortello</translation>
    </message>
    <message>
        <source>Kestrelworks</source>
        <translation>Kestrelworks</translation>
    </message>
    <message>
        <source>Copyright © Kestrelworks. Licensed under the GNU GPL 3 or later.</source>
        <translation>Copyright © Kestrelworks. Lizenziert unter der GNU GPL 3 oder später.</translation>
    </message>
</context>
<context>
    <name>frmTestMode</name>
    <message>
        <source>Configure Test</source>
        <translation>Test einstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Close without saving changes</source>
        <translation>Schließen, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save changes and close</source>
        <translation>Änderungen speichern und schließen</translation>
    </message>
    <message>
        <source>Practice Mode</source>
        <translation>Übungsmodus</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Words to ask</source>
        <translation>Abzufragende Wörter</translation>
    </message>
    <message>
        <source>        Words</source>
        <translation>        Wörter</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Anzahl der Wörter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Ask which list?</source>
        <translation>Was abfragen?</translation>
    </message>
    <message>
        <source>Ask English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Ask German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Selected Mode</source>
        <translation>Gewählter Modus</translation>
    </message>
    <message>
        <source>Info about selected mode goes here</source>
        <translation>Hier steht, was der gewählte Modus tut</translation>
    </message>
    <message>
        <source>Spelling/Grammar</source>
        <translation>Rechtschreibung/Grammatik</translation>
    </message>
    <message>
        <source>Check for capitalized nouns, etc.</source>
        <translation>Prüft die Großschreibung der Nomen usw.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>frmUmlautHelp</name>
    <message>
        <source>Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>To type the umlauted characters, hold down ALT while you press the letter you want. For example, to type ü, press ALT+u. To type Ü, press ALT+SHIFT+u. To get ß, press ALT+s.</source>
        <translation>Für einen Umlaut halten Sie ALT gedrückt und drücken den Buchstaben: ALT+u ergibt ü, ALT+UMSCHALT+u ergibt Ü und ALT+s ergibt ß.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmUpdates</name>
    <message>
        <source>Program Updates</source>
        <translation>Programm-Updates</translation>
    </message>
    <message>
        <source>If you would like to receive updated versions of this program free of charge, send and email to:</source>
        <translation>Wenn Sie neue Versionen dieses Programms kostenlos erhalten möchten, schreiben Sie an:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmWordFinder</name>
    <message>
        <source>No items found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>Word Finder</source>
        <translation>Wortsuche</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German words</source>
        <translation>Deutsche Wörter</translation>
    </message>
    <message>
        <source>English words</source>
        <translation>Englische Wörter</translation>
    </message>
    <message>
        <source>Find German word</source>
        <translation>Deutsches Wort suchen</translation>
    </message>
    <message>
        <source>Find English word</source>
        <translation>Englisches Wort suchen</translation>
    </message>
    <message>
        <source>Find From &amp;German</source>
        <translation>Im &amp;Deutschen suchen</translation>
    </message>
    <message>
        <source>Find From &amp;English</source>
        <translation>Im &amp;Englischen suchen</translation>
    </message>
    <message>
        <source>If you are seeing this message box, then please tell Merrin exactly what you did to get to it.</source>
        <translation>Wenn Sie diese Meldung sehen, sagen Sie bitte Merrin genau, was Sie getan haben, um hierher zu gelangen.</translation>
    </message>
    <message>
        <source>You should never see this</source>
        <translation>Das sollten Sie nie sehen</translation>
    </message>
    <message>
        <source>The list &apos;%1&apos; could not be read.
%2</source>
        <translation>Die Liste „%1“ konnte nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>Word Finder - </source>
        <translation>Wortsuche - </translation>
    </message>
    <message>
        <source>German search</source>
        <translation>Deutsche Suche</translation>
    </message>
    <message>
        <source>German search: %1</source>
        <translation>Deutsche Suche: %1</translation>
    </message>
    <message>
        <source>English search</source>
        <translation>Englische Suche</translation>
    </message>
    <message>
        <source>English search: %1</source>
        <translation>Englische Suche: %1</translation>
    </message>
    <message>
        <source>No items found for %1</source>
        <translation>Für „%1“ nichts gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs found for %1</source>
        <translation>
            <numerusform>%n Paar für „%1“ gefunden</numerusform>
            <numerusform>%n Paare für „%1“ gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWortello</name>
    <message>
        <source>Wortello</source>
        <translation>Wortello</translation>
    </message>
    <message>
        <source>Wortello - </source>
        <translation>Wortello - </translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>End Test</source>
        <translation>Test beenden</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>The number of words guessed correctly</source>
        <translation>Die Zahl der richtig beantworteten Wörter</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>The number of words guessed incorrectly</source>
        <translation>Die Zahl der falsch beantworteten Wörter</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>The percentage of words asked that were guessed correctly</source>
        <translation>Der Anteil der gefragten Wörter, die richtig beantwortet wurden, in Prozent</translation>
    </message>
    <message>
        <source>&amp;Start Test</source>
        <translation>Test &amp;starten</translation>
    </message>
    <message>
        <source>Click to start the test after a list has been loaded</source>
        <translation>Klicken Sie hier, um den Test zu starten, sobald eine Liste geladen ist</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Längste</translation>
    </message>
    <message>
        <source>The current number of words gotten right in a row</source>
        <translation>Die Zahl der Wörter, die Sie gerade in Folge richtig beantwortet haben</translation>
    </message>
    <message>
        <source>The most number of words gotten right in a row</source>
        <translation>Die meisten Wörter, die Sie bisher in Folge richtig beantwortet haben</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Click to submit your guess (you can also press enter)</source>
        <translation>Klicken Sie hier, um Ihre Antwort zu prüfen (oder drücken Sie die Eingabetaste)</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Words remaining</source>
        <translation>Verbleibende Wörter</translation>
    </message>
    <message>
        <source>Words in list</source>
        <translation>Wörter in der Liste</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Show big word</source>
        <translation>Wort groß anzeigen</translation>
    </message>
    <message>
        <source>Shows the word asked in large type (F6)</source>
        <translation>Zeigt das gefragte Wort in großer Schrift (F6)</translation>
    </message>
    <message>
        <source>Big word</source>
        <translation>Großes Wort</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open List</source>
        <translation>&amp;Wortliste öffnen</translation>
    </message>
    <message>
        <source>Open List&amp;Editor</source>
        <translation>&amp;Listeneditor öffnen</translation>
    </message>
    <message>
        <source>Open &amp;WordFinder</source>
        <translation>Wort&amp;suche öffnen</translation>
    </message>
    <message>
        <source>Open &amp;ArticleFinder</source>
        <translation>&amp;Artikelsuche öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Start &amp;Test</source>
        <translation>Test &amp;starten</translation>
    </message>
    <message>
        <source>&amp;End Test</source>
        <translation>Test &amp;beenden</translation>
    </message>
    <message>
        <source>View &amp;High Scores</source>
        <translation>Bestenliste &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Configure Options</source>
        <translation>&amp;Optionen einstellen…</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Show &amp;Photo in Background</source>
        <translation>&amp;Foto im Hintergrund anzeigen</translation>
    </message>
    <message>
        <source>&amp;Large Size</source>
        <translation>&amp;Große Schrift</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Special Characters (ü,ß)</source>
        <translation>&amp;Sonderzeichen (ü, ß)</translation>
    </message>
    <message>
        <source>Program &amp;Updates</source>
        <translation>Programm-&amp;Updates</translation>
    </message>
    <message>
        <source>&amp;About Wortello</source>
        <translation>Ü&amp;ber Wortello</translation>
    </message>
    <message>
        <source>Show Big Word</source>
        <translation>Wort groß anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>No word list is open. Choose Open List in the File menu (Ctrl+O).</source>
        <translation>Es ist keine Wortliste geöffnet. Wählen Sie „Wortliste öffnen“ im Menü „Datei“ (Strg+O).</translation>
    </message>
    <message>
        <source>Click to end the test (F5). A test ended early gets no score.</source>
        <translation>Klicken Sie hier, um den Test zu beenden (F5). Ein vorzeitig beendeter Test bekommt keine Punktzahl.</translation>
    </message>
    <message>
        <source>The words of this list due for review today (Test Due Words)</source>
        <translation>Die Wörter dieser Liste, die heute zur Wiederholung fällig sind („Fällige Wörter testen“)</translation>
    </message>
    <message>
        <source>Words due today</source>
        <translation>Heute fällige Wörter</translation>
    </message>
    <message>
        <source>Test &amp;Due Words</source>
        <translation>&amp;Fällige Wörter testen</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Lernfortschritt</translation>
    </message>
    <message>
        <source>&amp;New Words a Day...</source>
        <translation>&amp;Neue Wörter pro Tag...</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n heute fällig</numerusform>
            <numerusform>%n heute fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Learning Memory</source>
        <translation>Lerngedächtnis</translation>
    </message>
    <message>
        <source>The word list &apos;%1&apos; holds no words.</source>
        <translation>Die Wortliste „%1“ enthält keine Wörter.</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Leere Liste</translation>
    </message>
    <message>
        <source>Test Due Words</source>
        <translation>Fällige Wörter testen</translation>
    </message>
    <message numerus="yes">
        <source>Every word of &apos;%1&apos; is new, and today&apos;s limit of %n new words is reached. Come back tomorrow, or raise the limit in Test &gt; New Words a Day.</source>
        <translation>
            <numerusform>Alle Wörter in „%1“ sind neu, und die heutige Grenze von einem neuen Wort ist erreicht. Kommen Sie morgen wieder oder erhöhen Sie die Grenze unter Test &gt; Neue Wörter pro Tag.</numerusform>
            <numerusform>Alle Wörter in „%1“ sind neu, und die heutige Grenze von %n neuen Wörtern ist erreicht. Kommen Sie morgen wieder oder erhöhen Sie die Grenze unter Test &gt; Neue Wörter pro Tag.</numerusform>
        </translation>
    </message>
    <message>
        <source>No word of &apos;%1&apos; is due today, and today&apos;s new words have been started. The next word is due on %2.</source>
        <translation>Kein Wort in „%1“ ist heute fällig, und mit den neuen Wörtern für heute haben Sie schon begonnen. Das nächste Wort ist am %2 fällig.</translation>
    </message>
    <message>
        <source>No word of &apos;%1&apos; is due today. The next word is due on %2.</source>
        <translation>Kein Wort in „%1“ ist heute fällig. Das nächste Wort ist am %2 fällig.</translation>
    </message>
    <message>
        <source>Test Due Words is done: %1 right, %2 wrong, %3 percent.</source>
        <translation>„Fällige Wörter testen“ ist fertig: %1 richtig, %2 falsch, %3 Prozent.</translation>
    </message>
    <message numerus="yes">
        <source>%n remaining</source>
        <translation>
            <numerusform>%n übrig</numerusform>
            <numerusform>%n übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate: %1</source>
        <translation>Übersetzen: %1</translation>
    </message>
    <message>
        <source>Don&apos;t forget to capitalize your nouns!</source>
        <translation>Vergessen Sie nicht, Nomen großzuschreiben!</translation>
    </message>
    <message>
        <source>Always Capitalize the Nouns!</source>
        <translation>Nomen immer großschreiben!</translation>
    </message>
    <message>
        <source>You&apos;re not even going to try?!</source>
        <translation>Sie wollen es nicht einmal versuchen?!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>&amp;Speak the right answer after each word</source>
        <translation>&amp;Richtige Antwort nach jedem Wort vorlesen</translation>
    </message>
    <message>
        <source>Speaks the word asked (F8)</source>
        <translation>Liest das gefragte Wort vor (F8)</translation>
    </message>
    <message>
        <source>Speaks the right answer after Correct! and after Wrong</source>
        <translation>Liest die richtige Antwort nach „Richtig!“ und nach „Falsch“ vor</translation>
    </message>
    <message>
        <source>The setting to speak the right answer could not be saved: %1</source>
        <translation>Die Einstellung zum Vorlesen der richtigen Antwort konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Speak the Right Answer</source>
        <translation>Richtige Antwort vorlesen</translation>
    </message>
    <message>
        <source>Speak &amp;Word</source>
        <translation>Wort &amp;vorlesen</translation>
    </message>
</context>
<context>
    <name>frmWrong</name>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>English Word</source>
        <translation>Englisches Wort</translation>
    </message>
    <message>
        <source>German Word</source>
        <translation>Deutsches Wort</translation>
    </message>
    <message>
        <source>Correct German Word</source>
        <translation>Richtig auf Deutsch</translation>
    </message>
    <message>
        <source>Correct English Word</source>
        <translation>Richtig auf Englisch</translation>
    </message>
    <message>
        <source>Your Guess:</source>
        <translation>Ihre Antwort:</translation>
    </message>
    <message>
        <source>Please type in the correct answer below</source>
        <translation>Bitte tippen Sie unten die richtige Antwort ein</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Speak the right answer</source>
        <translation>Richtige Antwort vorlesen</translation>
    </message>
    <message>
        <source>Speaks the right answer (F8)</source>
        <translation>Liest die richtige Antwort vor (F8)</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Please type: %1</source>
        <translation>Bitte tippen Sie: %1</translation>
    </message>
    <message>
        <source>Wortello</source>
        <translation>Wortello</translation>
    </message>
</context>
<context>
    <name>frmWrongWords</name>
    <message>
        <source>Wrong Words</source>
        <translation>Falsche Wörter</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English words</source>
        <translation>Englische Wörter</translation>
    </message>
    <message>
        <source>German words</source>
        <translation>Deutsche Wörter</translation>
    </message>
    <message>
        <source>&amp;Save to File</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>List saved successfully</source>
        <translation>Die Liste wurde gespeichert</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>modFileFunctions</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>modFormFunctions</name>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>a file&apos;s name in a window title</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>The name of the file &apos;%1&apos; is not in UTF-8, so Wortello cannot open it. Rename the file, then open it again.</source>
        <translation>Der Name der Datei „%1“ ist nicht in UTF-8, daher kann Wortello sie nicht öffnen. Benennen Sie die Datei um und öffnen Sie sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>modMemoryDisplay</name>
    <message>
        <source>%1mb</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1kb</source>
        <translation>%1 kB</translation>
    </message>
</context>
</TS>
