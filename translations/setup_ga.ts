<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Ní féidir comhad %1 a oscailt</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Sáraíonn an téacs toilleadh an bhosca téacs</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>An bhfuil tú cinnte gur mian leat scor?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tá</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Níl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Deimhnigh</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cealaigh</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Athdhéan</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gearr</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cói&amp;peáil</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>G&amp;reamaigh</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Roghnaigh Uile</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Suiteáil.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Logchomhad suiteála</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Scoir</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>D'éirigh leis an gclár suiteála an tsuiteáil a chur i gcrích. Chun na bogearraí suiteáilte a úsáid, ní mór duit do ríomhaire a atosú.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Script suiteála: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Comhaid á gcóipeáil...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>An Chlárlann á nuashonrú...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>An roghchlár Tosaigh á nuashonrú...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Eolas</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Ar aghaidh</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Scoir</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Ar aghaidh</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Scoir</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Suiteáil na bogearraí riaracháin</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Suiteáil na bogearraí stáisiúin</translation>
    </message>
</context>
</TS>
