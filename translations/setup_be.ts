<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не ўдаецца адкрыць файл %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Тэкст перавышае ёмістасць тэкставага поля</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы сапраўды хочаце выйсці?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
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
        <translation>Пацвярджэнне</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Адмяніць</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Паўтарыць</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Выразаць</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Капіяваць</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Уставіць</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Выдаліць</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вылучыць усё</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Усталёўка.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Журнал усталёўкі</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выхад</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Праграма ўсталёўкі паспяхова завяршыла ўсталёўку. Каб карыстацца ўсталяваным праграмным забеспячэннем, неабходна перазапусціць камп’ютар.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Сцэнарый усталёўкі: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Капіяванне файлаў...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Абнаўленне рэестра...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Абнаўленне меню «Пуск»...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Інфармацыя</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Далей</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выхад</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Далей</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выхад</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Усталяваць ПЗ адміністратара</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Усталяваць ПЗ для станцый</translation>
    </message>
</context>
</TS>
