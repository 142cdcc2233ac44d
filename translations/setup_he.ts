<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>לא ניתן לפתוח את הקובץ %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>הטקסט חורג מקיבולת תיבת הטקסט</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>האם אתה בטוח שברצונך לצאת?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>כן (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>לא (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>בטל (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>בצע שוב (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>גזור (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>העתק (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>הדבק (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>התקנה.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>יומן התקנה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה (&amp;X)</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>תוכנית ההתקנה השלימה את ההתקנה בהצלחה. כדי להשתמש בתוכנה שהותקנה, עליך להפעיל מחדש את המחשב.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>סקריפט התקנה: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>מעתיק קבצים...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>מעדכן את הרישום...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>מעדכן את תפריט התחל...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>המשך (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה (&amp;X)</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>המשך (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה (&amp;X)</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>התקנת תוכנת הניהול</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>התקנת תוכנת העמדה</translation>
    </message>
</context>
</TS>
