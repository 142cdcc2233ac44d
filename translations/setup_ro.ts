<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nu se poate deschide fișierul %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Textul depășește capacitatea casetei de text</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Sigur doriți să ieșiți?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacere</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Decupare</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiere</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Instalare.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Jurnal de instalare</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Programul de instalare a finalizat cu succes instalarea. Pentru a utiliza software-ul instalat, trebuie să reporniți computerul.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Script de instalare: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Se copiază fișierele...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Se actualizează registry-ul...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Se actualizează meniul Start...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Următorul</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Următorul</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Instalați software-ul de administrare</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Instalați software-ul pentru stații</translation>
    </message>
</context>
</TS>
