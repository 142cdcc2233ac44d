<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Није могуће отворити датотеку %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст премашује капацитет текстуалног поља</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Да ли сте сигурни да желите да изађете?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Потврда</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Опозови</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Понови</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Исеци</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Налепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Инсталација.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Дневник инсталације</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Излаз</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Инсталациони програм је успешно завршио инсталацију. Да бисте користили инсталирани софтвер, морате поново да покренете рачунар.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Инсталациона скрипта: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Копирање датотека...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Ажурирање регистра...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Ажурирање менија Старт...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Даље</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Излаз</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Даље</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Излаз</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Инсталирај софтвер за управљање</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Инсталирај софтвер за станице</translation>
    </message>
</context>
</TS>
