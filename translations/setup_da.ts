<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Filen %1 kan ikke åbnes</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Teksten overskrider tekstfeltets kapacitet</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Er du sikker på, at du vil afslutte?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gentag</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kl&amp;ip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Installation.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Installationslog</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Installationsprogrammet har gennemført installationen uden fejl. Du skal genstarte computeren for at kunne bruge den installerede software.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Installationsscript: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Kopierer filer...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Opdaterer registreringsdatabasen...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Opdaterer menuen Start...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Næste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Næste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Installer administrationssoftwaren</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Installer stationssoftwaren</translation>
    </message>
</context>
</TS>
