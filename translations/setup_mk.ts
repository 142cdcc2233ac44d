<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не може да се отвори датотеката %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текстот го надминува капацитетот на текстуалното поле</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Дали сте сигурни дека сакате да излезете?</translation>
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
        <translation>ОК</translation>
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
        <translation>&amp;Врати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повтори</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Исечи</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Залепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери сè</translation>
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
        <translation>Дневник на инсталацијата</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Излез</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Програмата за инсталација успешно ја заврши инсталацијата. За да го користите инсталираниот софтвер, мора да го рестартирате компјутерот.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Скрипта за инсталација: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Копирање датотеки...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Ажурирање на регистарот...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Ажурирање на менито „Старт“...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Информации</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Следно</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Излез</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Следно</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Излез</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Инсталација за администрација</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Инсталација за станици</translation>
    </message>
</context>
</TS>
