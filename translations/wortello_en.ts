<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ListEditorModel</name>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestConfig</name>
    <message numerus="yes">
        <source>%n words in list</source>
        <translation>
            <numerusform>%n word in list</numerusform>
            <numerusform>%n words in list</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmListEditor</name>
    <message numerus="yes">
        <source>%n word pairs were imported from &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n word pair was imported from &apos;%1&apos;.</numerusform>
            <numerusform>%n word pairs were imported from &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were left out; the details say why.</source>
        <translation>
            <numerusform>%n line was left out; the details say why.</numerusform>
            <numerusform>%n lines were left out; the details say why.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were left out; the details say why.</source>
        <translation>
            <numerusform>%n entry was left out; the details say why.</numerusform>
            <numerusform>%n entries were left out; the details say why.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message numerus="yes">
        <source>All %n cards of this list are new: none has been answered yet.</source>
        <translation>
            <numerusform>The %n card of this list is new: it has not been answered yet.</numerusform>
            <numerusform>All %n cards of this list are new: none has been answered yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n cards of this list: %1 new, %2 learning, %3 known.</source>
        <translation>
            <numerusform>Of the %n card of this list: %1 new, %2 learning, %3 known.</numerusform>
            <numerusform>Of the %n cards of this list: %1 new, %2 learning, %3 known.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cards due on each of the next %n days</source>
        <translation>
            <numerusform>Cards due on the next day</numerusform>
            <numerusform>Cards due on each of the next %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No card of this list is due in the next %n days.</source>
        <translation>
            <numerusform>No card of this list is due in the next day.</numerusform>
            <numerusform>No card of this list is due in the next %n days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards are due today, those left over from earlier days included.</source>
        <translation>
            <numerusform>%n card is due today, any left over from earlier days included.</numerusform>
            <numerusform>%n cards are due today, those left over from earlier days included.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Over the next %1 days %n cards fall due; the busiest day is %2, with %3.</source>
        <translation>
            <numerusform>Over the next %1 days %n card falls due: %2.</numerusform>
            <numerusform>Over the next %1 days %n cards fall due; the busiest day is %2, with %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests of this list have been finished.</source>
        <translation>
            <numerusform>%n test of this list has been finished.</numerusform>
            <numerusform>%n tests of this list have been finished.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong answers on this list, by kind: %1.</source>
        <translation>
            <numerusform>%n wrong answer on this list, by kind: %1.</numerusform>
            <numerusform>%n wrong answers on this list, by kind: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n pairs answered wrongly most often, hardest first.</source>
        <translation>
            <numerusform>The %n pair answered wrongly.</numerusform>
            <numerusform>The %n pairs answered wrongly most often, hardest first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The hardest is &quot;%1&quot; - &quot;%2&quot;, answered wrongly in %3 of %n answers.</source>
        <translation>
            <numerusform>The hardest is &quot;%1&quot; - &quot;%2&quot;, answered wrongly in %3 of %n answer.</numerusform>
            <numerusform>The hardest is &quot;%1&quot; - &quot;%2&quot;, answered wrongly in %3 of %n answers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWordFinder</name>
    <message numerus="yes">
        <source>%n pairs found for %1</source>
        <translation>
            <numerusform>%n pair found for %1</numerusform>
            <numerusform>%n pairs found for %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWortello</name>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n due today</numerusform>
            <numerusform>%n due today</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every word of &apos;%1&apos; is new, and today&apos;s limit of %n new words is reached. Come back tomorrow, or raise the limit in Test &gt; New Words a Day.</source>
        <translation>
            <numerusform>Every word of &apos;%1&apos; is new, and today&apos;s limit of %n new word is reached. Come back tomorrow, or raise the limit in Test &gt; New Words a Day.</numerusform>
            <numerusform>Every word of &apos;%1&apos; is new, and today&apos;s limit of %n new words is reached. Come back tomorrow, or raise the limit in Test &gt; New Words a Day.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remaining</source>
        <translation>
            <numerusform>%n remaining</numerusform>
            <numerusform>%n remaining</numerusform>
        </translation>
    </message>
</context>
</TS>
