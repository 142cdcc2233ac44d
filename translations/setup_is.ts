<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ekki tókst að opna skrána %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Textinn er of langur fyrir textareitinn</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Ertu viss um að þú viljir hætta?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Já</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Staðfesting</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Afturkalla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Endurgera</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klippa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>A&amp;frita</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Líma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Velja allt</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Uppsetning.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Uppsetningarannáll</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Hætta</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Uppsetningarforritinu tókst að ljúka uppsetningunni. Til að geta notað hugbúnaðinn sem var settur upp þarftu að endurræsa tölvuna.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Uppsetningarskrifta: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Afrita skrár...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Uppfæri kerfisskrá...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Uppfæri upphafsvalmynd...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Upplýsingar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Á&amp;fram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Hætta</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>Á&amp;fram</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Hætta</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Setja upp stjórnunarhugbúnað</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Setja upp stöðvarhugbúnað</translation>
    </message>
</context>
</TS>
