<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ezin da %1 fitxategia ireki</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Testuak testu-koadroaren edukiera gainditzen du</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Ziur zaude irten nahi duzula?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Bai</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ez</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Berretsi</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ebaki</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Itsatsi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hautatu dena</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Instalazioa.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Instalazio-erregistroa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Instalatzaileak instalazioa behar bezala amaitu du. Instalatutako softwarea erabiltzeko, ordenagailua berrabiarazi behar duzu.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Instalazio-scripta: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Fitxategiak kopiatzen...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Erregistroa eguneratzen...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Hasiera menua eguneratzen...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Informazioa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Jarraitu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Irten</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Jarraitu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Instalatu administrazio-softwarea</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Instalatu estazio-softwarea</translation>
    </message>
</context>
</TS>
