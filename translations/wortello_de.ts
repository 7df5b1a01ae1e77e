<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImportDialogs</name>
    <message>
        <source>Text files (*.txt *.csv *.tsv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-separated text (*.txt *.tsv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which language of &apos;%1&apos; is German?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first &amp;lines of &apos;%1&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first lines of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;first line is a header, not a word pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;German column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English column: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListEditorModel</name>
    <message>
        <source>The list would hold %1 word pairs, but a word list holds at most %2. Nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry &apos;%1&apos; is longer than %2 characters, the longest a word list entry can be. The words were not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Too Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; contains a character that a word list file cannot store. The words were not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins with a double quote, which a word list file cannot store at the start of a word. The words were not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The list already holds %1 word pairs, the most a word list can hold. The words were not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you mean, %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalize Noun?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &apos;%1&apos; a noun?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noun?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German word is already in the list with a different article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noun already in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both words already exist in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists in list.<byte value="xd"/>
Would you like to change &apos;%2&apos; to &apos;%3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MistakeExplainer</name>
    <message>
        <source>Nouns begin with a capital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article: %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouns take their article: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umlaut: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No umlaut: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbs take &quot;to&quot;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouns take &quot;the&quot;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &quot;to&quot; here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &quot;the&quot; here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word doubled: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One letter off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A space is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A space, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space is in the wrong place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the wrong place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the word asked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PromptLabel</name>
    <message>
        <source>Word asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word to translate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wortello Word Lists (*.lst)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestConfig</name>
    <message numerus="yes">
        <source>%n words in list</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Asks all the words in random order until you get them all right. If you get a word wrong, it will ask you it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks all the words in sequential order until you get them all right. If you get a word wrong, it will ask you it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks %1 words selected randomly. If you get a word wrong, it will not be asked again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks %1 words in sequential order. If you get a word wrong, it will not be asked again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks all the words in random order. If you get a word wrong, it will not be asked again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks all the words in sequential order. If you get a word wrong, it will not be asked again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordImport</name>
    <message>
        <source>the German side is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English side is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the German side holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English side holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the German side is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English side is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the German side holds the character &apos;%1&apos;, which a word list cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English side holds the character &apos;%1&apos;, which a word list cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the German side begins with a double quote, which a word list cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English side begins with a double quote, which a word list cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the German side holds both a comma and a double quote, which a word list cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English side holds both a comma and a double quote, which a word list cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds binary data (NUL bytes), not a word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both sides are empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list would hold more than %1 word pairs, but a word list holds at most %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 lines of the file cannot be imported, so it is not a word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 entries of the file cannot be imported, so it is not a word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double quote opened on this line is never closed, so the rest of the file was not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than any word list (%1 MB; a word list file holds no more than %2 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file, so it holds no word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the German side is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English side is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file declares entities that would expand into more text than any word list holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a KVTML vocabulary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only KVTML files of version 2 can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not valid XML (line %1: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not name two languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no language with the identifier &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>holds a line break, which a word list file cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is longer than %1 characters, the longest a word list entry can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds the character &apos;%1&apos;, which a word list file cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begins with a double quote, which a word list file cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a comma and a double quote, which a word list file cannot store together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begins with a space and holds a double quote, which a word list file cannot store together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends with a space and holds a double quote, which a word list file cannot store together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word list %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list %1 could not be read to its end: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 word pairs, the most a word list can have. Please split it into smaller lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2 holds an entry longer than %3 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2 opens a double quote that is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry &apos;%1&apos; in row %2 %3. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Version %1.%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wortello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wortello logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program can help you memorize lists of German words and their English translations. It is currently optimized for the German language (checking for capitalization of nouns, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Kestrelworks. GNU GPL 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would like to receive updated versions of this program free of charge, send an email to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed by the Kestrelworks team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0000 kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the memory display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total memory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available memory: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmArticle</name>
    <message>
        <source>Choose Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBigWord</name>
    <message>
        <source>Wortello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word asked: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCorrect</name>
    <message>
        <source>Correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExtract</name>
    <message>
        <source>Extract Words to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Selected Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Selected Words to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words successfully saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExtractHelp</name>
    <message>
        <source>Help on Extracting Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this program you can save certain words from a list to another file. Select consecutive words by clicking the first word you want, then holding down SHIFT and clicking on the last. You can also select single words by holding down CTRL and clicking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFindArticle</name>
    <message>
        <source>No list open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No nouns in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter noun to find its article </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list &apos;%1&apos; could not be read.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmListEditor</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;List to Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save List &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extract Words to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Words…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex&amp;port Words…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit ListEditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of words in loaded list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add words in input boxes to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ListEditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ListEditor - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save list before exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word pairs were imported from &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n word pairs were imported from &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were left out; the details say why.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out; the details say why.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export empty list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export to &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNewWords</name>
    <message>
        <source>New Words a Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Due Words asks every word that is due today, and adds words you have never answered, up to this many a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New words a day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of new words could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing from this list has been answered yet: the pictures fill in as you test yourself on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt typed back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing articles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umlauts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umlauts written out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;to&quot; and &quot;the&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubled words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swapped letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One letter off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards by state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list has no cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one card of this list is new: it has not been answered yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n cards of this list are new: none has been answered yet.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n cards of this list: %1 new, %2 learning, %3 known.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A card is one pair asked one way; it is known once it would be remembered for three weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cards due on each of the next %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is due yet: a card is given its next day once it has been answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No card of this list is due in the next %n days.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No card is due today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One card is due today, any left over from earlier days included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cards are due today, those left over from earlier days included.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over the next %1 days only one card falls due: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Over the next %1 days %n cards fall due; the busiest day is %2, with %3.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cards due each day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score and percent right of every test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test of this list has been finished yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One test of this list has been finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tests of this list have been finished.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The last, on %1, scored %2 of %3 with %4% right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best had %1% right, on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score and percent of every test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answers by kind of mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mistake has been made on this list yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One wrong answer on this list, by kind: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n wrong answers on this list, by kind: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answers by kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardest pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usual mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pair of this list has been answered wrongly yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one pair answered wrongly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %n pairs answered wrongly most often, hardest first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The hardest is &quot;%1&quot; - &quot;%2&quot;, answered wrongly in %3 of %n answers.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hardest pairs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmScore</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score: %1. Rank %2 of the high scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score: %1. Not among the high scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your high score could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmScoreName</name>
    <message>
        <source>High Score!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wortello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrelworks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © Kestrelworks. Licensed under the GNU GPL 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTestMode</name>
    <message>
        <source>Configure Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without saving changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask which list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info about selected mode goes here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling/Grammar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for capitalized nouns, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmUmlautHelp</name>
    <message>
        <source>Special Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To type the umlauted characters, hold down ALT while you press the letter you want. For example, to type ü, press ALT+u. To type Ü, press ALT+SHIFT+u. To get ß, press ALT+s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmUpdates</name>
    <message>
        <source>Program Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would like to receive updated versions of this program free of charge, send and email to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWordFinder</name>
    <message>
        <source>No items found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find German word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find English word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find From &amp;German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find From &amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are seeing this message box, then please tell Merrin exactly what you did to get to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should never see this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list &apos;%1&apos; could not be read.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Finder - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German search: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English search: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items found for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pairs found for %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWortello</name>
    <message>
        <source>Wortello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wortello - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of words guessed correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of words guessed incorrectly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The percentage of words asked that were guessed correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to start the test after a list has been loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current number of words gotten right in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most number of words gotten right in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to submit your guess (you can also press enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show big word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the word asked in large type (F6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open List&amp;Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;WordFinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;ArticleFinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Photo in Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Special Characters (ü,ß)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program &amp;Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Wortello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Big Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word list is open. Choose Open List in the File menu (Ctrl+O).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to end the test (F5). A test ended early gets no score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words of this list due for review today (Test Due Words)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &amp;Due Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Words a Day...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Learning Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word list &apos;%1&apos; holds no words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Due Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Every word of &apos;%1&apos; is new, and today&apos;s limit of %n new words is reached. Come back tomorrow, or raise the limit in Test &gt; New Words a Day.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No word of &apos;%1&apos; is due today, and today&apos;s new words have been started. The next word is due on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word of &apos;%1&apos; is due today. The next word is due on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Due Words is done: %1 right, %2 wrong, %3 percent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n remaining</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Translate: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t forget to capitalize your nouns!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Capitalize the Nouns!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re not even going to try?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWrong</name>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct German Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct English Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Guess:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type in the correct answer below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWrongWords</name>
    <message>
        <source>Wrong Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modFileFunctions</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>The name of the file &apos;%1&apos; is not in UTF-8, so Wortello cannot open it. Rename the file, then open it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
