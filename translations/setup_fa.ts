<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>نمی‌توان فایل %1 را باز کرد</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>متن از ظرفیت کادر متن بیشتر است</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>آیا مطمئن هستید که می‌خواهید خارج شوید؟</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>بله (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>خیر (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>واگرد (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>بازانجام (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>برش (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>کپی (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسباندن (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>نصب.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>گزارش نصب</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>برنامه نصب، نصب را با موفقیت به پایان رساند. برای استفاده از نرم‌افزار نصب‌شده باید رایانه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>اسکریپت نصب: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>در حال کپی کردن فایل‌ها...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>در حال به‌روزرسانی رجیستری...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>در حال به‌روزرسانی منوی «شروع»...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>ادامه (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج (&amp;X)</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>ادامه (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>نصب نرم‌افزار مدیریت</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>نصب نرم‌افزار ایستگاه</translation>
    </message>
</context>
</TS>
