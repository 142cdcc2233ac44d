<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Skedari %1 nuk mund të hapet</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Teksti e tejkalon kapacitetin e fushës së tekstit</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Jeni i sigurt që dëshironi të dilni?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Po</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Jo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Konfirmim</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zhbëj</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ribëj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Prit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ngjit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Përzgjidh të gjitha</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Instalimi.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Ditari i instalimit</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Programi i instalimit e përfundoi me sukses instalimin. Për të përdorur softuerin e instaluar, duhet të rinisni kompjuterin.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Skripti i instalimit: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Po kopjohen skedarët...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Po përditësohet regjistri...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Po përditësohet menyja Start...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Informacion</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Vazhdo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Dil</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Vazhdo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Instalo softuerin e administrimit</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Instalo softuerin e stacionit</translation>
    </message>
</context>
</TS>
