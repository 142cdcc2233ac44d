<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nevar atvērt failu %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Teksts pārsniedz teksta lodziņa ietilpību</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vai tiešām vēlaties iziet?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Apstiprināt</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Atkār&amp;tot</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izgriezt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ie&amp;līmēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Instalēšana.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Instalēšanas žurnāls</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Iestatīšanas programma ir veiksmīgi pabeigusi instalēšanu. Lai izmantotu instalēto programmatūru, jums ir jārestartē dators.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Instalēšanas skripts: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Notiek failu kopēšana...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Notiek reģistra atjaunināšana...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Notiek izvēlnes Sākt atjaunināšana...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Informācija</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Tālāk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Tālāk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Instalēt pārvaldības programmatūru</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Instalēt staciju programmatūru</translation>
    </message>
</context>
</TS>
