<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nepavyko atidaryti failo %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Tekstas viršija teksto lauko talpą</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Ar tikrai norite išeiti?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Patvirtinimas</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anuliuoti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Perdaryti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iškirpti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Įk&amp;lijuoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Naikinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pažymėti viską</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Diegimas.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Diegimo žurnalas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Išeiti</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Sąrankos programa sėkmingai baigė diegimą. Norėdami naudoti įdiegtą programinę įrangą, turite iš naujo paleisti kompiuterį.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Diegimo scenarijus: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Kopijuojami failai...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Naujinamas registras...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Naujinamas meniu Pradėti...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Toliau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Išeiti</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Toliau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Išeiti</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Įdiegti administravimo programas</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Įdiegti stočių programinę įrangą</translation>
    </message>
</context>
</TS>
