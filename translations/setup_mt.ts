<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mt" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Il-fajl %1 ma jistax jinfetaħ</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>It-test jaqbeż il-kapaċità tal-kaxxa tat-test</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Int żgur li trid toħroġ?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Iva</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Le</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Ikkonferma</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Erġa' agħmel</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>A&amp;qta'</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Ikkopja</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Waħħal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Agħżel kollox</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Installazzjoni.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Reġistru tal-installazzjoni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Oħroġ</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Is-Setup lesta l-installazzjoni b'suċċess. Biex tuża s-software installat, trid terġa' tibda l-kompjuter tiegħek.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Skript tal-installazzjoni: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Qed jiġu kkupjati l-fajls...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Qed jiġi aġġornat ir-Reġistru...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Qed jiġi aġġornat il-menu Start...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Informazzjoni</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Li jmiss</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Oħroġ</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Li jmiss</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Oħroġ</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Installa s-software amministrattiv</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Installa s-software tal-istazzjon</translation>
    </message>
</context>
</TS>
