<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>ფაილის %1 გახსნა ვერ მოხერხდა</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>ტექსტი აღემატება ტექსტური ველის ტევადობას</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>ნამდვილად გსურთ გასვლა?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>დიახ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>არა (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>დადასტურება</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>გაუქმება (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>გამეორება (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ამოჭრა (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>კოპირება (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ჩასმა (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ყველაფრის მონიშვნა</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>ინსტალაცია.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>ინსტალაციის ჟურნალი</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>გასვლა (&amp;X)</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>ინსტალაციის პროგრამამ ინსტალაცია წარმატებით დაასრულა. დაინსტალირებული პროგრამების გამოსაყენებლად საჭიროა კომპიუტერის გადატვირთვა.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>ინსტალაციის სკრიპტი: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>ფაილების კოპირება...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>რეესტრის განახლება...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>„დაწყების“ მენიუს განახლება...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>ინფორმაცია</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>შემდეგი (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>გასვლა (&amp;X)</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>შემდეგი (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>გასვლა (&amp;X)</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>მართვის პროგრამის დაყენება</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>სადგურის პროგრამის დაყენება</translation>
    </message>
</context>
</TS>
